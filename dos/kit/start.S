// Start-up of a real-mode program (.COM): DOS enters at CS:0100h with CS = DS = ES = SS = the
// program segment prefix and SP near the top of the memory it gave, at most FFFEh. The compiled
// -m16 code addresses through 32-bit registers, so the high half of ESP must be clear.
//
// Before anything touches the machine: DOS 2.0 or later (handles, and the exit with an error
// level), and __paragraphs_needed (com.ld) of memory from the segment's start; otherwise one
// line and error level 1. Then the .bss is zeroed, constructors run, and main's result becomes
// the error level.
    .code16
    .section .note.GNU-stack, "", @progbits
    .section .startup, "ax"
    .globl _start
_start:
    cli
    movzwl %sp, %esp
    sti
    cld
    movb $0x30, %ah             // DOS version: AL the major number, 0 on DOS 1
    int $0x21
    cmpb $2, %al
    jae 1f
    movw $oldDos, %dx
    movb $0x09, %ah
    int $0x21
    int $0x20                   // DOS 1 ends a program only this way, without an error level
1:  movw 2, %ax                 // PSP:0002, the first paragraph beyond the program's memory
    movw %cs, %bx
    subw %bx, %ax
    cmpw $__paragraphs_needed, %ax
    jae 2f
    movw $noMemory, %dx
    movb $0x09, %ah
    int $0x21
    movw $0x4C01, %ax
    int $0x21
2:  movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    movl $__init_array_start, %ebx
3:  cmpl $__init_array_end, %ebx
    jae 4f
    pushl %ebx
    calll *(%ebx)
    popl %ebx
    addl $4, %ebx
    jmp 3b
4:  calll main
    movb $0x4C, %ah
    int $0x21

oldDos:
    .ascii "This program needs DOS 2.0 or later.\r\n$"
noMemory:
    .ascii "Not enough memory to run this program.\r\n$"
