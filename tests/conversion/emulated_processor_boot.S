# The start of the program that a multiboot loader starts in an emulated processor with no
# system, in 32-bit protected mode: SSE, AVX and AVX-512's registers turned on where the
# processor has them; for a 64-bit program, 64-bit mode over the first GiB mapped as it is;
# then EmulatedProcessorMain, then a halt.

    .set MULTIBOOT_MAGIC, 0x1BADB002
    # Modules aligned, the memory map, and the image's addresses given here (a flat image).
    .set MULTIBOOT_FLAGS, 0x00010003

    .section .multiboot, "a"
    .align 4
multiboot_header:
    .long MULTIBOOT_MAGIC
    .long MULTIBOOT_FLAGS
    .long -(MULTIBOOT_MAGIC + MULTIBOOT_FLAGS)
    .long multiboot_header
    .long image_start
    .long load_end
    .long bss_end
    .long start32

    .section .text.boot, "ax"
    .code32
    .globl start32
start32:
    cli
    mov $stack_top, %esp
    mov %cr0, %eax
    and $~4, %eax                 # no x87 emulation
    or $2, %eax                   # monitor the coprocessor
    mov %eax, %cr0
    mov %cr4, %eax
    or $0x600, %eax               # FXSAVE and SSE exceptions
    mov %eax, %cr4
    mov $1, %eax
    cpuid
    bt $26, %ecx                  # XSAVE
    jnc 2f
    mov %cr4, %eax
    or $0x40000, %eax             # XSAVE and XGETBV
    mov %eax, %cr4
    mov $0xD, %eax
    xor %ecx, %ecx
    cpuid
    and $0xE7, %eax               # x87, SSE, AVX, AVX-512's masks and upper registers
    xor %edx, %edx
    xor %ecx, %ecx
    xsetbv
2:
#ifdef __x86_64__
    # The page tables, in the zeroed bss: one directory of 512 pages of 2 MiB.
    movl $(page_directory_pointers + 3), page_map
    movl $(page_directory + 3), page_directory_pointers
    mov $page_directory, %edi
    mov $0x83, %eax               # present, writable, 2 MiB
    mov $512, %ecx
1:
    mov %eax, (%edi)
    add $0x200000, %eax
    add $8, %edi
    loop 1b
    mov $page_map, %eax
    mov %eax, %cr3
    mov %cr4, %eax
    or $0x20, %eax                # PAE
    mov %eax, %cr4
    mov $0xC0000080, %ecx         # EFER
    rdmsr
    or $0x100, %eax               # long mode
    wrmsr
    mov %cr0, %eax
    or $0x80000000, %eax          # paging
    mov %eax, %cr0
    lgdt gdt_pointer
    ljmp $8, $start64

    .code64
start64:
    mov $16, %ax
    mov %ax, %ds
    mov %ax, %es
    mov %ax, %ss
    mov %ax, %fs
    mov %ax, %gs
    mov $stack_top, %rsp
#endif
    call EmulatedProcessorMain
3:
    cli
    hlt
    jmp 3b

#ifdef __x86_64__
    .section .rodata
    .align 8
gdt:
    .quad 0
    .quad 0x00AF9A000000FFFF      # 64-bit code
    .quad 0x00CF92000000FFFF      # data
gdt_end:
gdt_pointer:
    .word gdt_end - gdt - 1
    .long gdt
#endif

    .section .bss
#ifdef __x86_64__
    .align 4096
page_map:
    .skip 4096
page_directory_pointers:
    .skip 4096
page_directory:
    .skip 4096
#endif
    .align 64
    .skip 256 * 1024
stack_top:

    .section .note.GNU-stack, "", @progbits
