// Start-up of the DOS player (.COM): DOS enters at CS:0100h with CS = DS = ES = SS and SP near
// the top of the segment. The compiled -m16 code addresses through 32-bit registers, so the high
// half of ESP must be clear; the .bss must be zeroed; then constructors, then main, whose result
// becomes the exit status.
    .code16
    .section .note.GNU-stack, "", @progbits
    .section .startup, "ax"
    .globl _start
_start:
    cli
    movzwl %sp, %esp
    sti
    cld
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    movl $__init_array_start, %ebx
1:  cmpl $__init_array_end, %ebx
    jae 2f
    pushl %ebx
    calll *(%ebx)
    popl %ebx
    addl $4, %ebx
    jmp 1b
2:  calll main
    movb $0x4C, %ah
    int $0x21
