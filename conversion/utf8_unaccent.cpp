// UTF-8 made plain: the step for a byte of 0x80 and above shared by all versions, which differ
// only in how they copy runs of ASCII.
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

// Copies the ASCII bytes from `read` on, one at a time.
struct PlainAsciiCopy {
    static void Copy(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                     std::size_t& read, std::size_t& written) {
        while (read < count && input[read] < 0x80) output[written++] = input[read++];
    }
};

// The loop of every version. `written` never passes `read`, so a vector stored at the output
// whole stays within the room for the input.
template <class AsciiCopy>
inline UnaccentStep Unaccent(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                             std::uint8_t& previous, bool more_follows) {
    std::size_t read = 0;
    std::size_t written = 0;
    while (true) {
        AsciiCopy::Copy(input, count, output, read, written);
        if (read == count) break;
        const std::uint8_t byte = input[read];
        if (read + 1 == count) {
            if (more_follows && MayStartLetterOrMark(byte)) break;
            output[written++] = byte;
            ++read;
            break;
        }
        const std::uint8_t next = input[read + 1];
        if ((next & 0xC0) == 0x80) {
            const char32_t code_point = (char32_t{byte} & 0x1F) << 6 | (char32_t{next} & 0x3F);
            if (byte >= 0xC3 && byte <= 0xC5) {
                const std::uint8_t plain = PlainLetterOf(code_point);
                if (plain != 0) {
                    output[written++] = plain;
                    read += 2;
                    continue;
                }
            } else if (byte == 0xCC) {
                const std::uint8_t before = written > 0 ? output[written - 1] : previous;
                if (MakesCzechLetter(before, code_point)) {
                    read += 2;
                    continue;
                }
            }
        }
        output[written++] = byte;
        ++read;
    }
    if (written > 0) previous = output[written - 1];
    return {read, written};
}

[[gnu::flatten]] UnaccentStep UnaccentPlain(const std::uint8_t* input, std::size_t count,
                                            std::uint8_t* output, std::uint8_t& previous,
                                            bool more_follows) {
    return Unaccent<PlainAsciiCopy>(input, count, output, previous, more_follows);
}

#if defined(__i386__) || defined(__x86_64__)

// Copies 16 bytes at a time while they are ASCII; the first other byte's place comes from the
// mask of their top bits.
struct Sse2AsciiCopy {
    [[gnu::target("sse2")]] static void Copy(const std::uint8_t* input, std::size_t count,
                                             std::uint8_t* output, std::size_t& read,
                                             std::size_t& written) {
        while (read + 16 <= count) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(input + read));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(output + written), bytes);
            const unsigned others = static_cast<unsigned>(_mm_movemask_epi8(bytes));
            if (others != 0) {
                const auto ascii = static_cast<std::size_t>(__builtin_ctz(others));
                read += ascii;
                written += ascii;
                return;
            }
            read += 16;
            written += 16;
        }
        PlainAsciiCopy::Copy(input, count, output, read, written);
    }
};

struct Avx2AsciiCopy {
    [[gnu::target("avx2")]] static void Copy(const std::uint8_t* input, std::size_t count,
                                             std::uint8_t* output, std::size_t& read,
                                             std::size_t& written) {
        while (read + 32 <= count) {
            const __m256i bytes =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input + read));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(output + written), bytes);
            const unsigned others = static_cast<unsigned>(_mm256_movemask_epi8(bytes));
            if (others != 0) {
                const auto ascii = static_cast<std::size_t>(__builtin_ctz(others));
                read += ascii;
                written += ascii;
                return;
            }
            read += 32;
            written += 32;
        }
        Sse2AsciiCopy::Copy(input, count, output, read, written);
    }
};

[[gnu::target("sse2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentSse2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
    bool more_follows) {
    return Unaccent<Sse2AsciiCopy>(input, count, output, previous, more_follows);
}

[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentAvx2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
    bool more_follows) {
    return Unaccent<Avx2AsciiCopy>(input, count, output, previous, more_follows);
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
