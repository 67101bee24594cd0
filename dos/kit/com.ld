/* A real-mode program as a .COM image: one segment, loaded at offset 0100h after the program
   segment prefix, code first. The stack takes what is left of the 64 KiB segment above .bss,
   at least __stack_minimum bytes of it, which the start-up checks DOS gave: 16 KiB, or what the
   program asks for with --defsym __stack_request=BYTES (pcscreen_add_dos_program STACK). */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

__stack_minimum = DEFINED(__stack_request) ? __stack_request : 0x4000;

SECTIONS
{
    . = 0x100;
    .text : { *(.startup) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .init_array : {
        __init_array_start = .;
        KEEP(*(SORT(.init_array.*) .init_array))
        __init_array_end = .;
    }
    .data : { *(.data .data.*) }
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.* COMMON)
        __bss_end = .;
    }
    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}

/* The paragraphs of its segment that the program needs: code, data and the smallest stack. */
__paragraphs_needed = (__bss_end + __stack_minimum + 15) / 16;

ASSERT(__paragraphs_needed <= 0x1000, "the program leaves less than its smallest stack in its 64 KiB segment")
