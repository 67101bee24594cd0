// Start-up of a real-mode program (.COM): DOS enters at CS:0100h with CS = DS = ES = SS = the
// program segment prefix and SP near the top of the memory it gave, at most FFFEh. The compiled
// -m16 code is built for the 386 and addresses through 32-bit registers, so the high half of ESP
// must be clear.
//
// Before anything touches the machine, in instructions that every x86 has: a 386 or later, DOS
// 2.0 or later (handles, and the exit with an error level), and __paragraphs_needed (com.ld) of
// memory from the segment's start; otherwise one line and error level 1 (DOS 1 has no error
// levels: it only gets the line). Then the .bss is zeroed, the free room between it and SP is
// filled with a pattern (stackDepth in program.cpp finds the stack's high-water mark by it),
// constructors run, beginProgram (program.cpp) runs, and main's result goes to endProgram as the
// error level.
//
// The processor shows itself in FLAGS bits 12-15: an 8086 or 80186 keeps them all set, a 286 in
// real mode keeps them all clear, a 386 lets bits 12-14 change. A 386 in virtual-8086 mode (under
// a memory manager) may not let a program change them, but it shows the protection-enable bit in
// the machine status word, which no 286 running DOS has set.
    .code16
    .section .note.GNU-stack, "", @progbits
    .section .startup, "ax"
    .globl _start
_start:
    cld
    movw $oldProcessor, %dx
    pushfw                      // as DOS gave them, for after the tests
    pushfw
    popw %ax
    andw $0x0FFF, %ax           // bits 12-15 cleared: they stay set on an 8086
    pushw %ax
    popfw
    pushfw
    popw %ax
    andw $0xF000, %ax
    cmpw $0xF000, %ax
    je refuse
    smsw %ax                    // a 286 at least: its machine status word
    testb $1, %al
    jnz processorChecked        // protected mode under DOS: a 386 in virtual-8086 mode
    pushfw
    popw %ax
    orw $0x7000, %ax            // bits 12-14 set: they stay clear on a 286 in real mode
    pushw %ax
    popfw
    pushfw
    popw %ax
    testw $0x7000, %ax
    jz refuse
processorChecked:
    popfw
    cli
    movzwl %sp, %esp
    sti
    movw $oldDos, %dx
    call dosVersion
    cmpb $2, %al
    jb refuse
    movw 2, %ax                 // PSP:0002, the first paragraph beyond the program's memory
    movw %cs, %bx
    subw %bx, %ax
    cmpw $__paragraphs_needed, %ax
    movw $noMemory, %dx
    jb refuse
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    movw %sp, pcscreenStackTop  // from the end of .bss (DI) to just below the stack's top
    movw %sp, %cx
    subw %di, %cx
    movb $0xA5, %al             // program.cpp's stackPattern
    rep stosb
    movl $__init_array_start, %ebx
3:  cmpl $__init_array_end, %ebx
    jae 4f
    pushl %ebx
    calll *(%ebx)
    popl %ebx
    addl $4, %ebx
    jmp 3b
4:  calll beginProgram
    calll main
    pushl %eax
    calll endProgram

// The line at DX, then the end with error level 1, or without one on DOS 1, which ends a program
// only by INT 20h.
refuse:
    movb $0x09, %ah
    int $0x21
    call dosVersion
    cmpb $2, %al
    jae 5f
    int $0x20
5:  movw $0x4C01, %ax
    int $0x21

// AL: DOS's major version number, 0 on DOS 1.
dosVersion:
    movb $0x30, %ah
    int $0x21
    ret

oldProcessor:
    .ascii "This program needs a 386 or later processor.\r\n$"
oldDos:
    .ascii "This program needs DOS 2.0 or later.\r\n$"
noMemory:
    .ascii "Not enough memory to run this program.\r\n$"
