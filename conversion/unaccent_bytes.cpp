// The letter table applied to whole buffers: the plain loop, and on x86 processors vector
// versions that the processor is asked for once.
#include "conversion/unaccent_bytes.h"

#include <array>
#include <utility>
#include <vector>

#include "conversion/unaccent.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace holovar {

namespace {

void UnaccentPlain(const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    for (std::size_t i = 0; i < count; ++i) output[i] = UnaccentByte(input[i]);
}

#if defined(__i386__) || defined(__x86_64__)

// The table seen as 16 rows of 16 bytes, a row for each high nibble: a vector shuffle looks up
// 16 bytes at once by their low nibbles in one row. Only the rows that change a byte are kept,
// each as the amounts to add (modulo 256) to turn a byte into its letter.
struct NibbleRow {
    std::uint8_t high;
    std::array<std::uint8_t, 16> additions;
};

constexpr bool RowChangesAByte(unsigned high) {
    for (unsigned low = 0; low < 16; ++low) {
        const unsigned byte = high * 16 + low;
        if (UnaccentByte(static_cast<std::uint8_t>(byte)) != byte) return true;
    }
    return false;
}

constexpr std::size_t ChangingRowCount() {
    std::size_t count = 0;
    for (unsigned high = 0; high < 16; ++high) count += RowChangesAByte(high) ? 1 : 0;
    return count;
}

constexpr std::array<NibbleRow, ChangingRowCount()> MakeNibbleRows() {
    std::array<NibbleRow, ChangingRowCount()> rows{};
    std::size_t next = 0;
    for (unsigned high = 0; high < 16; ++high) {
        if (!RowChangesAByte(high)) continue;
        rows[next].high = static_cast<std::uint8_t>(high);
        for (unsigned low = 0; low < 16; ++low) {
            const unsigned byte = high * 16 + low;
            rows[next].additions[low] =
                static_cast<std::uint8_t>(UnaccentByte(static_cast<std::uint8_t>(byte)) - byte);
        }
        ++next;
    }
    return rows;
}

constexpr std::array<NibbleRow, ChangingRowCount()> kNibbleRows = MakeNibbleRows();

// One row's additions to the bytes whose high nibble is the row's, by their low nibbles.
template <std::size_t Row>
[[gnu::target("ssse3"), gnu::always_inline]] inline __m128i RowAdditions16(__m128i low,
                                                                           __m128i high) {
    const __m128i additions =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(kNibbleRows[Row].additions.data()));
    const __m128i in_row =
        _mm_cmpeq_epi8(high, _mm_set1_epi8(static_cast<char>(kNibbleRows[Row].high)));
    return _mm_and_si128(_mm_shuffle_epi8(additions, low), in_row);
}

template <std::size_t... Rows>
[[gnu::target("ssse3"), gnu::always_inline]] inline __m128i Unaccent16(
    __m128i bytes, std::index_sequence<Rows...>) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i low = _mm_and_si128(bytes, nibble);
    const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
    __m128i result = bytes;
    ((result = _mm_add_epi8(result, RowAdditions16<Rows>(low, high))), ...);
    return result;
}

[[gnu::target("ssse3"), gnu::force_align_arg_pointer]] void UnaccentSsse3(const std::uint8_t* input,
                                                                          std::size_t count,
                                                                          std::uint8_t* output) {
    std::size_t done = 0;
    for (; done + 16 <= count; done += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(input + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(output + done),
                         Unaccent16(bytes, std::make_index_sequence<kNibbleRows.size()>()));
    }
    UnaccentPlain(input + done, count - done, output + done);
}

// The same with 32 bytes at a time; the shuffle looks up within each half, so each half
// holds the row.
template <std::size_t Row>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i RowAdditions32(__m256i low,
                                                                          __m256i high) {
    const __m256i additions = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(kNibbleRows[Row].additions.data())));
    const __m256i in_row =
        _mm256_cmpeq_epi8(high, _mm256_set1_epi8(static_cast<char>(kNibbleRows[Row].high)));
    return _mm256_and_si256(_mm256_shuffle_epi8(additions, low), in_row);
}

template <std::size_t... Rows>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Unaccent32(
    __m256i bytes, std::index_sequence<Rows...>) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i low = _mm256_and_si256(bytes, nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
    __m256i result = bytes;
    ((result = _mm256_add_epi8(result, RowAdditions32<Rows>(low, high))), ...);
    return result;
}

[[gnu::target("avx2"), gnu::force_align_arg_pointer]] void UnaccentAvx2(const std::uint8_t* input,
                                                                        std::size_t count,
                                                                        std::uint8_t* output) {
    std::size_t done = 0;
    for (; done + 32 <= count; done += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input + done));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(output + done),
                            Unaccent32(bytes, std::make_index_sequence<kNibbleRows.size()>()));
    }
    UnaccentPlain(input + done, count - done, output + done);
}

std::vector<UnaccentBytesVersion> FindSupportedVersions() {
    std::vector<UnaccentBytesVersion> versions = {{"plain", &UnaccentPlain}};
    __builtin_cpu_init();
    if (__builtin_cpu_supports("ssse3")) versions.push_back({"ssse3", &UnaccentSsse3});
    if (__builtin_cpu_supports("avx2")) versions.push_back({"avx2", &UnaccentAvx2});
    return versions;
}

#else

std::vector<UnaccentBytesVersion> FindSupportedVersions() { return {{"plain", &UnaccentPlain}}; }

#endif

}  // namespace

std::span<const UnaccentBytesVersion> SupportedUnaccentBytesVersions() {
    static const std::vector<UnaccentBytesVersion> versions = FindSupportedVersions();
    return versions;
}

void UnaccentBytes(const std::uint8_t* input, std::size_t count, std::uint8_t* output) {
    static const UnaccentBytesFunction fastest = SupportedUnaccentBytesVersions().back().function;
    fastest(input, count, output);
}

}  // namespace holovar
