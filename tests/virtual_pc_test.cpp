#include <gtest/gtest.h>
#include "platform/host/virtual_pc.h"
TEST(VirtualPC, Builds) { pcscreen::vpc::VirtualPC pc; EXPECT_TRUE(pc.interruptsEnabled()); }
