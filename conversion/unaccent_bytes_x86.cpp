// The vector versions of the letter tables' buffer loop for x86 processors: SSSE3 and AVX2,
// one body over each processor's vectors, and AVX-512 VBMI with a lookup of its own; and the
// list of those this processor can run. AVX-512 without VBMI did not pay here: a run with it
// was no faster over 256 MiB, the processor's lower clock for 512-bit work slowing the system's
// copies, and many small files took a fifth longer.
#include <immintrin.h>

#include <array>
#include <utility>
#include <vector>

#include "conversion/unaccent_bytes_versions.h"

namespace holovar {

namespace {

// The table seen as 16 rows of 16 bytes, a row for each high nibble: a vector shuffle looks up
// 16 bytes at once by their low nibbles in one row. Only the rows that change a byte are kept,
// each as the amounts to add (modulo 256) to turn a byte into its letter. A row that adds the
// same as the row 0x20 above it, as capitals and their small letters do in Windows-1250 and
// ISO 8859-2, stands for both: it is found by the high nibble with its bit 1 set.
struct NibbleRow {
    std::uint8_t high;
    bool with_row_above;
    std::array<std::uint8_t, 16> additions;
};

constexpr std::array<std::uint8_t, 16> RowAdditions(const ByteTable& table, unsigned high) {
    std::array<std::uint8_t, 16> additions{};
    for (unsigned low = 0; low < 16; ++low) {
        const unsigned byte = high * 16 + low;
        additions[low] = static_cast<std::uint8_t>(table[byte] - byte);
    }
    return additions;
}

constexpr bool RowChangesAByte(const ByteTable& table, unsigned high) {
    return RowAdditions(table, high) != std::array<std::uint8_t, 16>{};
}

constexpr bool SameAsRowAbove(const ByteTable& table, unsigned high) {
    return (high & 2) == 0 && RowAdditions(table, high) == RowAdditions(table, high | 2);
}

// Whether the row needs a row of its own: it changes a byte, and the row below does not stand
// for it.
constexpr bool RowKept(const ByteTable& table, unsigned high) {
    return RowChangesAByte(table, high) && !((high & 2) != 0 && SameAsRowAbove(table, high & ~2u));
}

constexpr std::size_t KeptRowCount(const ByteTable& table) {
    std::size_t count = 0;
    for (unsigned high = 0; high < 16; ++high) count += RowKept(table, high) ? 1 : 0;
    return count;
}

template <CodePage kPage, LetterSet kLetters>
constexpr auto MakeNibbleRows() {
    constexpr const ByteTable& table = UnaccentTable(kPage, kLetters);
    std::array<NibbleRow, KeptRowCount(table)> rows{};
    std::size_t next = 0;
    for (unsigned high = 0; high < 16; ++high) {
        if (!RowKept(table, high)) continue;
        rows[next++] = {static_cast<std::uint8_t>(high), SameAsRowAbove(table, high),
                        RowAdditions(table, high)};
    }
    return rows;
}

// The high nibble that finds the row: with bit 1 set for a row that stands for the row above
// it too, when bit 1 is set in the bytes' nibbles as well.
constexpr char MatchedNibble(const NibbleRow& row) {
    return static_cast<char>(row.with_row_above ? row.high | 2 : row.high);
}

// The Czech letters' capitals and small letters share their rows: 4 rows, not 6.
static_assert(KeptRowCount(UnaccentTable(CodePage::kWindows1250, LetterSet::kCzech)) == 4);

template <CodePage kPage, LetterSet kLetters>
constexpr auto kNibbleRows = MakeNibbleRows<kPage, kLetters>();

// The loop that every version shares: a vector's bytes at a time, converted by `Vector`, which
// adds each row's additions where the row is the bytes'.
template <class Vector, CodePage kPage, LetterSet kLetters>
[[gnu::always_inline]] inline void UnaccentVectors(const std::uint8_t* input, std::size_t count,
                                                   std::uint8_t* output) {
    constexpr std::size_t kRows = kNibbleRows<kPage, kLetters>.size();
    std::size_t done = 0;
    for (; done + Vector::kWidth <= count; done += Vector::kWidth) {
        Vector::template Convert<kPage, kLetters>(input + done, output + done,
                                                  std::make_index_sequence<kRows>());
    }
    UnaccentBytesPlain<kPage, kLetters>(input + done, count - done, output + done);
}

// Each row's additions to the bytes whose high nibble is the row's, by their low nibbles; the
// shuffles look up within each 16 bytes, so each 16 hold the row.
struct Ssse3Vector {
    static constexpr std::size_t kWidth = 16;
    template <CodePage kPage, LetterSet kLetters, std::size_t... Rows>
    [[gnu::target("ssse3")]] static void Convert(const std::uint8_t* input, std::uint8_t* output,
                                                 std::index_sequence<Rows...>) {
        constexpr auto& rows = kNibbleRows<kPage, kLetters>;
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(input));
        const __m128i low = _mm_and_si128(bytes, nibble);
        const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
        const __m128i high_bit_1_set = _mm_or_si128(high, _mm_set1_epi8(2));
        __m128i result = bytes;
        ((result = _mm_add_epi8(
              result,
              _mm_and_si128(_mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                                 rows[Rows].additions.data())),
                                             low),
                            _mm_cmpeq_epi8(rows[Rows].with_row_above ? high_bit_1_set : high,
                                           _mm_set1_epi8(MatchedNibble(rows[Rows])))))),
         ...);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(output), result);
    }
};

struct Avx2Vector {
    static constexpr std::size_t kWidth = 32;
    template <CodePage kPage, LetterSet kLetters, std::size_t... Rows>
    [[gnu::target("avx2")]] static void Convert(const std::uint8_t* input, std::uint8_t* output,
                                                std::index_sequence<Rows...>) {
        constexpr auto& rows = kNibbleRows<kPage, kLetters>;
        const __m256i nibble = _mm256_set1_epi8(0x0F);
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input));
        const __m256i low = _mm256_and_si256(bytes, nibble);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
        const __m256i high_bit_1_set = _mm256_or_si256(high, _mm256_set1_epi8(2));
        __m256i result = bytes;
        ((result = _mm256_add_epi8(
              result, _mm256_and_si256(
                          _mm256_shuffle_epi8(
                              _mm256_broadcastsi128_si256(_mm_loadu_si128(
                                  reinterpret_cast<const __m128i*>(rows[Rows].additions.data()))),
                              low),
                          _mm256_cmpeq_epi8(rows[Rows].with_row_above ? high_bit_1_set : high,
                                            _mm256_set1_epi8(MatchedNibble(rows[Rows])))))),
         ...);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(output), result);
    }
};

template <CodePage kPage, LetterSet kLetters>
[[gnu::target("ssse3"), gnu::force_align_arg_pointer, gnu::flatten]] void UnaccentSsse3(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    UnaccentVectors<Ssse3Vector, kPage, kLetters>(input, count, output);
}

template <CodePage kPage, LetterSet kLetters>
[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten]] void UnaccentAvx2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    UnaccentVectors<Avx2Vector, kPage, kLetters>(input, count, output);
}

// The table's upper half, the bytes of 0x80 and above: two vectors that one two-table byte
// permute looks up by any 7-bit index.
template <CodePage kPage, LetterSet kLetters>
alignas(64) constexpr auto kUpperHalf = [] {
    constexpr const ByteTable& table = UnaccentTable(kPage, kLetters);
    std::array<std::uint8_t, 128> half{};
    for (std::size_t i = 0; i < half.size(); ++i) half[i] = table[128 + i];
    return half;
}();

// With VBMI's byte permutes, one permute over the two vectors of the upper half looks up each
// byte by its low 7 bits, and puts the looked-up byte only where the top bit is set: the bytes
// below 0x80 stay.
template <CodePage kPage, LetterSet kLetters>
[[gnu::target("avx512vbmi,avx512bw"), gnu::force_align_arg_pointer]] void UnaccentAvx512Vbmi(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    const __m512i low_half = _mm512_load_si512(kUpperHalf<kPage, kLetters>.data());
    const __m512i high_half = _mm512_load_si512(kUpperHalf<kPage, kLetters>.data() + 64);
    std::size_t done = 0;
    for (; done + 64 <= count; done += 64) {
        const __m512i bytes = _mm512_loadu_si512(input + done);
        _mm512_storeu_si512(
            output + done,
            _mm512_mask2_permutex2var_epi8(low_half, bytes, _mm512_movepi8_mask(bytes), high_half));
    }
    UnaccentBytesPlain<kPage, kLetters>(input + done, count - done, output + done);
}

}  // namespace

std::vector<UnaccentBytesVersion> FindUnaccentBytesVersions(CodePage page, LetterSet letters) {
    return WithTable(page, letters, []<CodePage kPage, LetterSet kLetters>() {
        std::vector<UnaccentBytesVersion> versions = {
            {"plain", &UnaccentBytesPlain<kPage, kLetters>}};
        __builtin_cpu_init();
        if (__builtin_cpu_supports("ssse3")) {
            versions.push_back({"ssse3", &UnaccentSsse3<kPage, kLetters>});
        }
        if (__builtin_cpu_supports("avx2")) {
            versions.push_back({"avx2", &UnaccentAvx2<kPage, kLetters>});
        }
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")) {
            versions.push_back({"avx512vbmi", &UnaccentAvx512Vbmi<kPage, kLetters>});
        }
        return versions;
    });
}

}  // namespace holovar
