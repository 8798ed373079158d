// The program that an emulated processor with no system runs (emulated_processor_boot.S,
// scripts/emulated_versions.sh): every version of the letter tables' loop and of the UTF-8
// loop that the processor has, against the plain loop, on a table of inputs at every length
// and place the vectors' blocks make matter. It names the versions it ran on the serial port,
// then says in a line of its own whether every one gave the plain loop's bytes.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <string_view>
#include <vector>

#include "conversion/letter_set.h"
#include "conversion/unaccent_bytes_versions.h"
#include "conversion/utf8_unaccent_versions.h"
#include "tests/conversion/utf8_pieces.h"

// What the compiler and the standard containers need with no library to give it.
namespace {

alignas(64) unsigned char heap[4 << 20];
std::size_t heap_used = 0;

void OutByte(std::uint16_t port, std::uint8_t value) {
    asm volatile("outb %0, %1" : : "a"(value), "Nd"(port));
}
std::uint8_t InByte(std::uint16_t port) {
    std::uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}

constexpr std::uint16_t kSerial = 0x3F8;

// Bochs's port that ends the emulation, once the serial port has sent every byte.
void PowerOff() {
    while ((InByte(kSerial + 5) & 0x40) == 0) {
    }
    for (const char c : std::string_view("Shutdown")) OutByte(0x8900, static_cast<std::uint8_t>(c));
}

// What cannot go on ends the run at once, without the line that says the tests passed.
[[noreturn]] void Halt() {
    PowerOff();
    for (;;) asm volatile("cli; hlt");
}

}  // namespace

extern "C" {
void* memcpy(void* to, const void* from, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    for (std::size_t i = 0; i < count; ++i) out[i] = in[i];
    return to;
}
void* memmove(void* to, const void* from, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    if (out < in) return memcpy(to, from, count);
    for (std::size_t i = count; i > 0; --i) out[i - 1] = in[i - 1];
    return to;
}
void* memset(void* to, int value, std::size_t count) {
    auto* out = static_cast<unsigned char*>(to);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(value);
    return to;
}
int memcmp(const void* a, const void* b, std::size_t count) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i < count; ++i) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}
}

// Memory is never given back: the program is short.
void* operator new(std::size_t size) {
    const std::size_t start = (heap_used + 63) & ~std::size_t{63};
    if (start + size > sizeof heap) Halt();
    heap_used = start + size;
    return heap + start;
}
void operator delete(void*) noexcept {}
void operator delete(void*, std::size_t) noexcept {}

// Nothing throws: the versions' lists are far below their limits.
extern "C" void _Unwind_Resume(void*) { Halt(); }

namespace std {
void __throw_length_error(const char*) { Halt(); }
void __throw_bad_alloc() { Halt(); }
void __throw_bad_array_new_length() { Halt(); }
}  // namespace std

namespace holovar {
namespace {

void StartSerial() {
    OutByte(kSerial + 3, 0x80);  // the divisor follows
    OutByte(kSerial + 0, 1);     // 115200 baud
    OutByte(kSerial + 1, 0);
    OutByte(kSerial + 3, 0x03);  // 8 bits, no parity, one stop bit
}

void Print(std::string_view text) {
    for (const char c : text) {
        while ((InByte(kSerial + 5) & 0x20) == 0) {
        }
        OutByte(kSerial, static_cast<std::uint8_t>(c));
    }
}

void PrintNumber(std::size_t number) {
    char digits[20];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) Print({&digits[--count], 1});
}

struct Tally {
    std::size_t cases = 0;
    std::size_t failed = 0;
    void Check(bool passed, std::string_view version, std::string_view what, std::size_t size) {
        ++cases;
        if (passed) return;
        if (++failed <= 20) {
            Print("FAILED: ");
            Print(version);
            Print(", ");
            Print(what);
            Print(", ");
            PrintNumber(size);
            Print(" bytes\n");
        }
    }
};

bool Same(const std::uint8_t* a, const std::uint8_t* b, std::size_t count) {
    return memcmp(a, b, count) == 0;
}

// Every byte value at every place of a vector, on every length up to a few vectors.
void CheckByteVersions(Tally& tally) {
    constexpr std::size_t kSize = 4 * 256 + 67;
    static std::uint8_t sample[kSize], expected[kSize], converted[kSize];
    for (std::size_t i = 0; i < kSize; ++i) {
        sample[i] = static_cast<std::uint8_t>(i * 7 % 256 + i / 256);
    }
    for (const CodePage page : {CodePage::kWindows1250, CodePage::kIso88592}) {
        for (const LetterSetEntry& set : kLetterSets) {
            const std::vector<UnaccentBytesVersion> versions =
                FindUnaccentBytesVersions(page, set.letters);
            for (const UnaccentBytesVersion& version : versions) {
                for (std::size_t length = 0; length <= kSize; length += length < 300 ? 1 : 97) {
                    versions.front().function(sample, length, expected);
                    version.function(sample, length, converted);
                    tally.Check(Same(converted, expected, length), version.name, "a copy", length);
                    memcpy(converted, sample, length);
                    version.function(converted, length, converted);
                    tally.Check(Same(converted, expected, length), version.name, "in place",
                                length);
                }
            }
        }
    }
}

struct Copy {
    UnaccentStep step;
    Utf8State state;
};

Copy Convert(Utf8UnaccentFunction function, const std::uint8_t* text, std::size_t size,
             bool more_follows, std::uint8_t* output) {
    Copy copy{{}, {}};
    copy.step = function(text, size, output, copy.state, more_follows);
    return copy;
}

// The text in two calls, cut at `cut`, as a run's chunks cut it: what the first leaves unread
// the second reads again, from the state the first left.
Copy ConvertInTwo(Utf8UnaccentFunction function, const std::uint8_t* text, std::size_t size,
                  std::size_t cut, std::uint8_t* output) {
    Copy copy = Convert(function, text, cut, true, output);
    const UnaccentStep rest = function(text + copy.step.read, size - copy.step.read,
                                       output + copy.step.written, copy.state, false);
    copy.step = {copy.step.read + rest.read, copy.step.written + rest.written};
    return copy;
}

bool SameCopy(const Copy& copy, const Copy& plain, const std::uint8_t* converted,
              const std::uint8_t* expected) {
    return copy.step.read == plain.step.read && copy.step.written == plain.step.written &&
           copy.state == plain.state && Same(converted, expected, plain.step.written);
}

void CheckUtf8Text(Tally& tally, const std::vector<Utf8UnaccentVersion>& versions,
                   const std::uint8_t* text, std::size_t size, std::string_view what) {
    static std::uint8_t expected[1024], converted[1024];
    for (const bool more_follows : {true, false}) {
        const Copy plain = Convert(versions.front().function, text, size, more_follows, expected);
        for (const Utf8UnaccentVersion& version : versions) {
            const Copy copy = Convert(version.function, text, size, more_follows, converted);
            tally.Check(SameCopy(copy, plain, converted, expected), version.name, what, size);
        }
    }
}

void CheckUtf8TextInTwo(Tally& tally, const std::vector<Utf8UnaccentVersion>& versions,
                        const std::uint8_t* text, std::size_t size, std::size_t cut) {
    static std::uint8_t expected[1024], converted[1024];
    const Copy plain = ConvertInTwo(versions.front().function, text, size, cut, expected);
    for (const Utf8UnaccentVersion& version : versions) {
        const Copy copy = ConvertInTwo(version.function, text, size, cut, converted);
        tally.Check(SameCopy(copy, plain, converted, expected), version.name, "two calls", size);
    }
}

// The tests' pieces, and the sequences of marks, one after the other.
constexpr std::size_t kPieceCount =
    std::size(test_support::kUtf8Pieces) + std::size(test_support::kUtf8MarkSequences);
constexpr std::string_view PieceAt(std::size_t index) {
    return index < std::size(test_support::kUtf8Pieces)
               ? test_support::kUtf8Pieces[index].input
               : test_support::kUtf8MarkSequences[index - std::size(test_support::kUtf8Pieces)]
                     .input;
}

void CheckUtf8Versions(Tally& tally) {
    static std::uint8_t text[1024];
    for (const LetterSetEntry& set : kLetterSets) {
        const std::vector<Utf8UnaccentVersion> versions = FindUtf8UnaccentVersions(set.letters);
        // Each piece at each place of a text of plain letters, ending at each length, and cut
        // into two calls at each of its bytes.
        for (std::size_t index = 0; index < kPieceCount; ++index) {
            const std::string_view piece = PieceAt(index);
            for (std::size_t place = 0; place < 140; ++place) {
                for (std::size_t size = place + piece.size(); size < 220; size += 13) {
                    memset(text, 'a', size);
                    memcpy(text + place, piece.data(), piece.size());
                    CheckUtf8Text(tally, versions, text, size, "a piece");
                }
                memset(text, 'e', 220);
                memcpy(text + place, piece.data(), piece.size());
                for (std::size_t cut = place; cut <= place + piece.size(); ++cut) {
                    CheckUtf8TextInTwo(tally, versions, text, 220, cut);
                }
            }
        }
        // Pieces one after another, picked at random, at every length.
        std::uint32_t random = 12345;
        for (std::size_t round = 0; round < 400; ++round) {
            std::size_t size = 0;
            while (size + 8 < sizeof text) {
                random = random * 1103515245 + 12345;
                const std::size_t pick = random >> 16;
                const std::string_view piece =
                    pick % 3 == 0 ? std::string_view("ab") : PieceAt(pick % kPieceCount);
                memcpy(text + size, piece.data(), piece.size());
                size += piece.size();
            }
            CheckUtf8Text(tally, versions, text, round % 2 == 0 ? size : 60 + round, "pieces");
            CheckUtf8TextInTwo(tally, versions, text, size, 60 + round);
        }
    }
}

void PrintNames(std::string_view loop, const auto& versions) {
    Print("versions run of ");
    Print(loop);
    Print(":");
    for (const auto& version : versions) {
        Print(" ");
        Print(version.name);
    }
    Print("\n");
}

}  // namespace
}  // namespace holovar

extern "C" void EmulatedProcessorMain() {
    using namespace holovar;
    StartSerial();
    __builtin_cpu_init();
    Tally tally;
    CheckByteVersions(tally);
    CheckUtf8Versions(tally);
    PrintNames("the letter tables' loop",
               FindUnaccentBytesVersions(CodePage::kWindows1250, LetterSet::kCzech));
    PrintNames("the UTF-8 loop", FindUtf8UnaccentVersions(LetterSet::kCzech));
    PrintNumber(tally.cases);
    Print(" cases, ");
    PrintNumber(tally.failed);
    Print(" failed\n");
    Print(tally.failed == 0 && tally.cases > 0 ? "emulated versions tests: passed\n"
                                               : "emulated versions tests: FAILED\n");
    PowerOff();
}
