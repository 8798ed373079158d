#!/usr/bin/env bash
# Runs every version of the conversion loops in a processor that this machine may not be:
# Bochs's Tiger Lake, which has AVX-512 VBMI and VBMI2, boots a CD whose ISOLINUX starts the
# program of tests/conversion/emulated_processor_main.cpp, with no system, by multiboot; once
# built 64-bit and once 32-bit like the Windows programs, each in a Bochs of its own at the same
# time. The program checks each version the processor has against the plain loop, names them
# on the serial port and ends Bochs. Fails unless, for both, its last line says all passed and
# both loops ran their VBMI versions. Bounded: Bochs is stopped after EMULATED_SECONDS (600
# unless told).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh bochs bochsbios vgabios isolinux syslinux-common genisoimage g++-multilib

programs=(emulated_processor emulated_processor_i686)
cmake --preset bench >/dev/null
cmake --build --preset bench --target "${programs[@]}"

rm -rf build/emulated
started=$SECONDS
bochs_runs=()
for program in "${programs[@]}"; do
    work=build/emulated/$program
    mkdir -p "$work/iso/isolinux"
    cp "build/bench/tests/conversion/$program.bin" "$work/iso/isolinux/program.bin"
    cp /usr/lib/ISOLINUX/isolinux.bin /usr/lib/syslinux/modules/bios/{ldlinux,mboot,libcom32}.c32 \
        "$work/iso/isolinux/"
    cat >"$work/iso/isolinux/isolinux.cfg" <<'EOF'
DEFAULT program
PROMPT 0
LABEL program
  KERNEL mboot.c32
  APPEND program.bin
EOF
    genisoimage -quiet -o "$work/boot.iso" -b isolinux/isolinux.bin -c isolinux/boot.cat \
        -no-emul-boot -boot-load-size 4 -boot-info-table "$work/iso"

    # Debian's Bochs has no display-less library: its VNC server, told to wait for no one,
    # stands in. The debugger built into it is told to go on at once. The program's end is a
    # panic of Bochs's shutdown port, which ends Bochs. Its sound, through ALSA, is left off:
    # without a sound card it aborts Bochs.
    cat >"$work/bochsrc" <<'EOF'
display_library: rfb, options="timeout=0"
megs: 64
cpu: model=tigerlake
romimage: file=/usr/share/bochs/BIOS-bochs-latest
vgaromimage: file=/usr/share/vgabios/vgabios.bin
ata0-master: type=cdrom, path=boot.iso, status=inserted
boot: cdrom
com1: enabled=1, mode=file, dev=serial.txt
speaker: enabled=0
sound: waveoutdrv=dummy, waveindrv=dummy, midioutdrv=dummy
log: bochs.log
panic: action=fatal
error: action=ignore
info: action=ignore
debug: action=ignore
EOF
    printf 'continue\nquit\n' >"$work/debugger-commands"
    (cd "$work" && timeout "${EMULATED_SECONDS:-600}" bochs -q -f bochsrc -rc debugger-commands \
        </dev/null >bochs.out 2>&1) &
    bochs_runs+=($!)
done
for run in "${bochs_runs[@]}"; do wait "$run" || true; done
echo "emulated runs: $((SECONDS - started))s in Bochs"

status=0
for program in "${programs[@]}"; do
    work=build/emulated/$program
    tr -d '\r' <"$work/serial.txt" >"$work/output.txt" 2>/dev/null || : >"$work/output.txt"
    echo "$program:"
    cat "$work/output.txt"
    if [[ $(tail -n 1 "$work/output.txt") != "emulated versions tests: passed" ]]; then
        echo "emulated_versions.sh: $program's tests did not pass in the emulated processor" \
            "(Bochs's own words: $work/bochs.out, $work/bochs.log)" >&2
        status=1
    fi
    for loop in "the letter tables' loop:.* avx512vbmi" "the UTF-8 loop:.* avx512vbmi2"; do
        if ! grep -q "^versions run of $loop\\b" "$work/output.txt"; then
            echo "emulated_versions.sh: $program ran no VBMI version of ${loop%%:*}" >&2
            status=1
        fi
    done
done
exit "$status"
