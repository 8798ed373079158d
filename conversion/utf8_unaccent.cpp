// UTF-8 made plain: the step for a byte of 0x80 and above shared by all versions, which differ
// in how they move the bytes around it.
#include "conversion/utf8_unaccent.h"

#include <array>
#include <string_view>
#include <vector>

#include "conversion/czech_code_points.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace holovar {

namespace {

// The lead bytes of the 30 letters (C3 to C5) and of the three marks (CC): only these may be
// held back at the end of a buffer.
constexpr bool MayStartLetterOrMark(std::uint8_t byte) {
    return (byte >= 0xC3 && byte <= 0xC5) || byte == 0xCC;
}

// What becomes of a byte of 0x80 and above that `next` follows; `before()` gives the byte
// written last, which only a mark needs.
struct ByteStep {
    std::size_t read;
    std::size_t written;  // 1: `plain`, or the byte itself when one is read
    std::uint8_t plain;
};

template <class Before>
[[gnu::always_inline]] inline ByteStep StepAt(std::uint8_t byte, std::uint8_t next, Before before) {
    if ((next & 0xC0) != 0x80) return {1, 1, byte};
    const char32_t code_point = (char32_t{byte} & 0x1F) << 6 | (char32_t{next} & 0x3F);
    const std::uint8_t plain = byte >= 0xC3 && byte <= 0xC5 ? PlainLetterOf(code_point) : 0;
    if (plain != 0) return {2, 1, plain};
    if (byte == 0xCC && MakesCzechLetter(before(), code_point)) [[unlikely]]
        return {2, 0, 0};
    return {1, 1, byte};
}

// The plain loop, from `read` and `written` on; every version ends with it.
[[gnu::always_inline]] inline UnaccentStep UnaccentRest(const std::uint8_t* input,
                                                        std::size_t count, std::uint8_t* output,
                                                        std::uint8_t& previous, bool more_follows,
                                                        std::size_t read, std::size_t written) {
    while (read < count) {
        const std::uint8_t byte = input[read];
        if (byte < 0x80) {
            output[written++] = byte;
            ++read;
            continue;
        }
        if (read + 1 == count) {
            if (more_follows && MayStartLetterOrMark(byte)) break;
            output[written++] = byte;
            ++read;
            break;
        }
        const ByteStep step = StepAt(byte, input[read + 1],
                                     [&] { return written > 0 ? output[written - 1] : previous; });
        if (step.written == 1) output[written++] = step.plain;
        read += step.read;
    }
    if (written > 0) previous = output[written - 1];
    return {read, written};
}

[[gnu::flatten]] UnaccentStep UnaccentPlain(const std::uint8_t* input, std::size_t count,
                                            std::uint8_t* output, std::uint8_t& previous,
                                            bool more_follows) {
    return UnaccentRest(input, count, output, previous, more_follows, 0, 0);
}

#if defined(__i386__) || defined(__x86_64__)

// The vector versions take a block of bytes at a time: stored whole to the output, which is
// all for a block of ASCII; otherwise its bytes of 0x80 and above, found in the mask of their
// top bits, are stepped through one by one, and after a letter or a dropped mark the rest of
// the block is loaded and stored again, one or two places further left.
template <class Vector>
[[gnu::always_inline]] inline UnaccentStep UnaccentBlocks(const std::uint8_t* input,
                                                          std::size_t count, std::uint8_t* output,
                                                          std::uint8_t& previous,
                                                          bool more_follows) {
    constexpr std::size_t kWidth = Vector::kWidth;
    std::size_t read = 0;
    std::size_t written = 0;
    // A block's last byte may be a letter's lead, whose store of the rest reads a block beyond.
    while (read + 2 * kWidth + 2 <= count) {
        Vector::Copy(input + read, output + written);
        std::uint32_t others = Vector::TopBits(input + read);
        if (others == 0) {
            read += kWidth;
            written += kWidth;
            continue;
        }
        if constexpr (Vector::kConvertsLetters) {
            std::size_t block_read = 0;
            std::size_t block_written = 0;
            if (Vector::ConvertLetters(input + read, output + written, block_read, block_written)) {
                read += block_read;
                written += block_written;
                continue;
            }
        }
        std::size_t done = 0;  // up to the end of the last letter or mark
        std::size_t dropped = 0;
        do {
            const auto place = static_cast<std::size_t>(__builtin_ctz(others));
            others &= others - 1;
            const std::size_t output_place = written + place - dropped;
            const ByteStep step = StepAt(input[read + place], input[read + place + 1], [&] {
                return output_place > 0 ? output[output_place - 1] : previous;
            });
            if (step.read == 1) continue;  // kept, and in its place already
            others &= others - 1;          // the second byte, of 0x80 and above too
            if (step.written == 1) output[output_place] = step.plain;
            dropped += 2 - step.written;
            done = place + 2;
            Vector::Copy(input + read + done, output + written + done - dropped);
        } while (others != 0);
        const std::size_t advanced = done > kWidth ? done : kWidth;
        read += advanced;
        written += advanced - dropped;
    }
    return UnaccentRest(input, count, output, previous, more_follows, read, written);
}

struct Sse2Vector {
    static constexpr std::size_t kWidth = 16;
    static constexpr bool kConvertsLetters = false;
    [[gnu::target("sse2")]] static void Copy(const std::uint8_t* from, std::uint8_t* to) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
    [[gnu::target("sse2")]] static std::uint32_t TopBits(const std::uint8_t* from) {
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))));
    }
};

// The places of the set bits of each byte value, in order: the shuffle that keeps those bytes
// of eight, closed up.
constexpr std::array<std::uint64_t, 256> MakeClosingShuffles() {
    std::array<std::uint64_t, 256> shuffles{};
    for (unsigned keep = 0; keep < 256; ++keep) {
        unsigned kept = 0;
        for (unsigned place = 0; place < 8; ++place) {
            if ((keep >> place & 1) != 0) shuffles[keep] |= std::uint64_t{place} << (8 * kept++);
        }
    }
    return shuffles;
}

constexpr std::array<std::uint64_t, 256> kClosingShuffles = MakeClosingShuffles();

// Converts a block of 32 bytes without marks by vector lookups: which of its bytes start one
// of the 30 letters, and their plain letters. A letter is a lead byte (its low nibble, for C3
// to C5) and a continuation (its high and low nibbles): each pair of lead and high nibble is a
// group of letters, one bit, and the three lookups of that bit agree only for the 30 letters.
// Within a group the low nibble tells the letter: its place in a table of 32 capitals is the
// low nibble and the group's offset, and the small letters of C3 are their capitals' 0x20
// further. The kept bytes are then closed up by shuffles, eight at a time. Gives false for a
// block with a mark, and leaves a letter that starts in the last byte to the next block.
struct Avx2Letters {
    // Groups: 0 C3 8x/Ax, 1 C3 9x/Bx, 2 C4 8x, 3 C4 9x, 4 C5 8x, 5 C5 9x, 6 C5 Ax, 7 C5 Bx.
    static constexpr std::array<std::uint8_t, 16> kLeadGroups = {0, 0, 0, 0x03, 0x0C, 0xF0};
    static constexpr std::array<std::uint8_t, 16> kHighGroups = {0, 0, 0,    0,    0,    0,
                                                                 0, 0, 0x15, 0x2A, 0x41, 0x82};
    static constexpr std::array<std::uint8_t, 16> kLowGroups = {
        0x40, 0x41, 0, 0x02, 0x40, 0x40, 0, 0x10, 0x30, 0x21, 0x0A, 0x08, 0x04, 0x87, 0xC4, 0x44};
    // A group's offset, by its bit: groups 0 to 3 by the low nibble of the bit, 4 to 7 by the
    // high one.
    static constexpr std::array<std::uint8_t, 16> kLowOffsets = {0, 11, 0, 0, 4, 0, 0, 0, 10};
    static constexpr std::array<std::uint8_t, 16> kHighOffsets = {0, 0, 14, 0, 0, 0, 0, 0, 12};
    static constexpr std::string_view kCapitals = "Ss.OTt.Nn.U.AYUuCcDdEeRrIZz.....";

    [[gnu::target("avx2")]] static __m256i Table(std::string_view bytes) {
        return _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data())));
    }
    [[gnu::target("avx2")]] static __m256i Table(const std::array<std::uint8_t, 16>& bytes) {
        return Table(std::string_view(reinterpret_cast<const char*>(bytes.data()), 16));
    }

    // Keeps the bytes of `lane` whose bits in `keep` are set, closed up, at `output`: the
    // bytes written.
    [[gnu::target("avx2")]] static std::size_t Close(__m128i lane, std::uint32_t keep,
                                                     std::uint8_t* output) {
        const std::uint32_t low = keep & 0xFF;
        const std::uint32_t high = keep >> 8 & 0xFF;
        const __m128i shuffle =
            _mm_add_epi8(_mm_set_epi64x(static_cast<long long>(kClosingShuffles[high]),
                                        static_cast<long long>(kClosingShuffles[low])),
                         _mm_set_epi64x(0x0808080808080808, 0));
        const __m128i closed = _mm_shuffle_epi8(lane, shuffle);
        const auto low_count = static_cast<std::size_t>(__builtin_popcount(low));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(output), closed);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(output + low_count), _mm_srli_si128(closed, 8));
        return low_count + static_cast<std::size_t>(__builtin_popcount(high));
    }

    [[gnu::target("avx2")]] static bool Convert(const std::uint8_t* input, std::uint8_t* output,
                                                std::size_t& read, std::size_t& written) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input));
        if (_mm256_movemask_epi8(
                _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(static_cast<char>(0xCC)))) != 0) {
            return false;
        }
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input + 1));
        const __m256i nibble = _mm256_set1_epi8(0x0F);
        // Lead bytes C0 to CF give their low nibble, every other byte a zero from the lookup.
        const __m256i lead =
            _mm256_adds_epu8(_mm256_sub_epi8(bytes, _mm256_set1_epi8(static_cast<char>(0xC0))),
                             _mm256_set1_epi8(0x70));
        const __m256i next_low = _mm256_and_si256(next, nibble);
        const __m256i next_high = _mm256_and_si256(_mm256_srli_epi16(next, 4), nibble);
        const __m256i group =
            _mm256_and_si256(_mm256_and_si256(_mm256_shuffle_epi8(Table(kLeadGroups), lead),
                                              _mm256_shuffle_epi8(Table(kHighGroups), next_high)),
                             _mm256_shuffle_epi8(Table(kLowGroups), next_low));
        const __m256i offset = _mm256_or_si256(
            _mm256_shuffle_epi8(Table(kLowOffsets), _mm256_and_si256(group, nibble)),
            _mm256_shuffle_epi8(Table(kHighOffsets),
                                _mm256_and_si256(_mm256_srli_epi16(group, 4), nibble)));
        const __m256i place =
            _mm256_and_si256(_mm256_add_epi8(next_low, offset), _mm256_set1_epi8(0x1F));
        // Places 0 to 15 from the first half of the capitals, 16 to 31 from the second.
        const __m256i capital =
            _mm256_or_si256(_mm256_shuffle_epi8(Table(kCapitals.substr(0, 16)),
                                                _mm256_adds_epu8(place, _mm256_set1_epi8(0x70))),
                            _mm256_shuffle_epi8(Table(kCapitals.substr(16)),
                                                _mm256_sub_epi8(place, _mm256_set1_epi8(16))));
        const __m256i in_c3 = _mm256_cmpeq_epi8(_mm256_and_si256(group, _mm256_set1_epi8(0x03)),
                                                _mm256_setzero_si256());
        const __m256i small =
            _mm256_andnot_si256(in_c3, _mm256_and_si256(next, _mm256_set1_epi8(0x20)));
        const __m256i no_letter = _mm256_cmpeq_epi8(group, _mm256_setzero_si256());
        const __m256i converted =
            _mm256_blendv_epi8(_mm256_or_si256(capital, small), bytes, no_letter);

        auto letters = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(no_letter));
        std::uint32_t keep = ~(letters << 1);
        read = 32;
        if ((letters >> 31) != 0) {  // its second byte is in the next block
            keep &= 0x7FFFFFFF;
            read = 31;
        }
        written = Close(_mm256_castsi256_si128(converted), keep & 0xFFFF, output);
        written += Close(_mm256_extracti128_si256(converted, 1), keep >> 16, output + written);
        return true;
    }
};

struct Avx2Vector {
    static constexpr std::size_t kWidth = 32;
    static constexpr bool kConvertsLetters = true;
    [[gnu::target("avx2")]] static bool ConvertLetters(const std::uint8_t* input,
                                                       std::uint8_t* output, std::size_t& read,
                                                       std::size_t& written) {
        return Avx2Letters::Convert(input, output, read, written);
    }
    [[gnu::target("avx2")]] static void Copy(const std::uint8_t* from, std::uint8_t* to) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
    }
    [[gnu::target("avx2")]] static std::uint32_t TopBits(const std::uint8_t* from) {
        return static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from))));
    }
};

[[gnu::target("sse2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentSse2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
    bool more_follows) {
    return UnaccentBlocks<Sse2Vector>(input, count, output, previous, more_follows);
}

[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentAvx2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
    bool more_follows) {
    return UnaccentBlocks<Avx2Vector>(input, count, output, previous, more_follows);
}

std::vector<Utf8UnaccentVersion> FindSupportedVersions() {
    std::vector<Utf8UnaccentVersion> versions = {{"plain", &UnaccentPlain}};
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2")) versions.push_back({"sse2", &UnaccentSse2});
    if (__builtin_cpu_supports("avx2")) versions.push_back({"avx2", &UnaccentAvx2});
    return versions;
}

#else

std::vector<Utf8UnaccentVersion> FindSupportedVersions() { return {{"plain", &UnaccentPlain}}; }

#endif

}  // namespace

std::span<const Utf8UnaccentVersion> SupportedUtf8UnaccentVersions() {
    static const std::vector<Utf8UnaccentVersion> versions = FindSupportedVersions();
    return versions;
}

UnaccentStep Utf8Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                          std::uint8_t& previous, bool more_follows) {
    static const Utf8UnaccentFunction fastest = SupportedUtf8UnaccentVersions().back().function;
    return fastest(input, count, output, previous, more_follows);
}

}  // namespace holovar
