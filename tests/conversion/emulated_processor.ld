/* The program for an emulated processor with no system, as one flat image from 1 MiB on: the
   multiboot header first, then code and data, then the bss that the loader zeroes. */
ENTRY(start32)
SECTIONS
{
    . = 0x100000;
    image_start = .;
    .text : { KEEP(*(.multiboot)) *(.text.boot) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) *(.gcc_except_table*) }
    /* libgcc's processor probe is a constructor too; the program calls it itself. */
    .data : { *(.data .data.*) *(.init_array*) }
    load_end = .;
    .bss : { *(.bss .bss.*) *(COMMON) }
    bss_end = .;
    /DISCARD/ : { *(.eh_frame*) *(.note*) *(.comment) }
}
