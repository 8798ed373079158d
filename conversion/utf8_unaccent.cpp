// UTF-8 made plain: the step for a byte of 0x80 and above shared by all versions, which differ
// in how they move the bytes around it.
#include "conversion/utf8_unaccent.h"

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
    [[gnu::target("sse2")]] static void Copy(const std::uint8_t* from, std::uint8_t* to) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
    [[gnu::target("sse2")]] static std::uint32_t TopBits(const std::uint8_t* from) {
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))));
    }
};

struct Avx2Vector {
    static constexpr std::size_t kWidth = 32;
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
