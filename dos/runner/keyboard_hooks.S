// The keyboard polls of a scripted run: INT 16h functions 01h and 11h (keystroke status)
// and INT 21h function 06h with DL = FFh (direct console input) call keyboardPoll first, then
// go on to the service they hooked, as the virtual PC runs its key script player on each poll.
// A poll from outside the program (another stack segment) goes straight on.
    .code16
    .section .note.GNU-stack, "", @progbits
    .text
    .globl keyboardServiceHook, dosServiceHook
    .globl previousKeyboardService, previousDosService

.macro feed
    pushal
    pushw %ds
    pushw %es
    pushw %fs
    movw %ss, %ax
    movw %cs, %bx
    cmpw %ax, %bx
    jne 9f
    movw %ax, %ds
    movw %ax, %es
    cld
    calll keyboardPoll
9:  popw %fs
    popw %es
    popw %ds
    popal
.endm

keyboardServiceHook:
    cmpb $0x01, %ah
    je 1f
    cmpb $0x11, %ah
    jne 2f
1:  feed
2:  ljmp *%cs:previousKeyboardService

dosServiceHook:
    cmpb $0x06, %ah
    jne 2f
    cmpb $0xFF, %dl
    jne 2f
    feed
2:  ljmp *%cs:previousDosService

    .data
    .p2align 1
previousKeyboardService:
    .word 0, 0
previousDosService:
    .word 0, 0
