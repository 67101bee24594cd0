// The contacts book as a DOS program: the same application, on the machine itself.
#include "contacts.h"

int main() {
    return runContacts();
}
