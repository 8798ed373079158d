// The conversion of a text in its encoding: which encoding a text is taken to be, what each
// kind of text gives, and the same bytes however the text is cut into chunks.
#include "conversion/text_unaccenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/unaccent.h"

namespace holovar {
namespace {

using namespace std::string_literals;

// The converter's output for `text` given in chunks that end at `cuts`, checked for the room
// it promises to need.
std::string Converted(TextUnaccenter& converter, std::string_view text,
                      const std::vector<std::size_t>& cuts) {
    // The ends must not go down from one to the next, since `end - start` is unsigned and would
    // wrap. An end equal to the one before gives an empty chunk, which the converter has to bear.
    std::string copy;
    std::size_t start = 0;
    const auto take = [&](std::size_t end) {
        const std::span<const std::uint8_t> chunk(
            reinterpret_cast<const std::uint8_t*>(text.data()) + start, end - start);
        // The room is measured from this chunk alone, though bytes held back from earlier chunks
        // may come out with it. Each chunk gets a new buffer, so its output is appended to `copy`
        // before the buffer goes.
        std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(chunk.size()));
        const std::size_t written = converter.Convert(chunk, room);
        EXPECT_LE(written, room.size());
        copy.append(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(written));
        start = end;
    };
    // Cuts beyond the text are brought back to its end, so one list of cuts serves texts of
    // different lengths. A window text with nothing after its window is kWindowSize + 3 bytes
    // long, and a cut at kWindowSize + 4 then falls on its end.
    for (const std::size_t cut : cuts) take(std::min(cut, text.size()));
    // The rest of the text goes in as the last chunk. It is empty when the last cut was already
    // the end, and for an empty text, so Convert runs at least once.
    take(text.size());
    // Finish takes no new input, so its room is that of an empty chunk, yet it must hold whatever
    // still waits. For a short text whose encoding is undecided, that is everything from the first
    // byte above ASCII.
    std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(0));
    copy.append(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(converter.Finish(room)));
    EXPECT_LE(copy.size(), text.size()) << "a copy is never longer than its input";
    return copy;
}

// For callers that need just the bytes: the converter lives only for this call, with the default
// letters and no counting, so its encoding and reason cannot be asked for afterwards.
std::string Converted(TextEncoding encoding, std::string_view text,
                      const std::vector<std::size_t>& cuts = {}) {
    TextUnaccenter converter(encoding);
    return Converted(converter, text, cuts);
}

// One text with what is expected of it. `copy`, `taken`, `reason` and `changed` must come out the
// same for every way the test cuts `input`.
struct TextCase {
    std::string_view what;
    TextEncoding asked;
    std::string input;
    std::string copy;
    TextEncoding taken;  // what the converter says it took the text to be
    // kNamed goes with a request that settles the encoding by itself. kAuto and kUtf16 leave
    // something to find out, so their rows give what decided it: a byte-order mark or its absence,
    // ASCII throughout, or the UTF-8 check.
    EncodingReason reason;
    // Letters are counted, not bytes: a "c" followed by a combining caron is one, though two bytes
    // of mark go. Under a byte table each replaced byte is one letter.
    std::uint64_t changed;  // the letters it says it made plain
    // Being last and having a default, it can be left out of a row, which then runs with the Czech
    // letters.
    LetterSet letters = LetterSet::kCzech;
};

// č in UTF-8, and the combining marks.
const std::string kAcute = "\xCC\x81";
// These marks must stay above kTextCases: its rows join them into strings while it is initialised,
// and objects of one source file are initialised in the order they are defined.
const std::string kRing = "\xCC\x8A";
const std::string kCaron = "\xCC\x8C";
// U+0323 has combining class 220, lower than the 230 of the acute, ring and caron. That is why the
// rows set it both before and after such a mark.
const std::string kDotBelow = "\xCC\xA3";

// Literals are broken after a hex escape when the next character is itself a hex digit, or the
// escape would swallow it: "\x8D" must not run into "ajovna". The `s` suffix keeps texts with zero
// bytes whole, where a plain literal would end at the first zero. Expected copies of texts that
// are not UTF-8 follow the Windows-1250 table byte by byte: in C4 8D 61 6A C4 only 8D is a Czech
// letter, Ť, so the copy is C4 'T' 'a' 'j' C4 with one letter changed.
const std::vector<TextCase> kTextCases = {
    // Which encoding
    {"ASCII stays as it is", TextEncoding::kAuto, "Plain text.\r\n", "Plain text.\r\n",
     TextEncoding::kAuto, EncodingReason::kAllAscii, 0},
    {"an empty text", TextEncoding::kAuto, "", "", TextEncoding::kAuto, EncodingReason::kAllAscii,
     0},
    {"valid UTF-8 is UTF-8", TextEncoding::kAuto,
     "Mal\xC3\xA1 \xC4\x8D"
     "ajovna",
     "Mala cajovna", TextEncoding::kUtf8, EncodingReason::kValidUtf8, 2},
    {"the UTF-8 byte-order mark says UTF-8 and stays", TextEncoding::kAuto,
     "\xEF\xBB\xBF\xC4\x8D\xFF",
     "\xEF\xBB\xBF"
     "c\xFF",
     TextEncoding::kUtf8, EncodingReason::kByteOrderMark, 1},
    {"FF FE says UTF-16LE", TextEncoding::kAuto,
     "\xFF\xFE\x0D\x01"
     "a\0"s,
     "\xFF\xFE"
     "c\0a\0"s,
     TextEncoding::kUtf16Le, EncodingReason::kByteOrderMark, 1},
    {"FE FF says UTF-16BE", TextEncoding::kAuto, "\xFE\xFF\x01\x0D\0a"s, "\xFE\xFF\0c\0a"s,
     TextEncoding::kUtf16Be, EncodingReason::kByteOrderMark, 1},
    {"a byte-order mark alone", TextEncoding::kAuto, "\xFE\xFF", "\xFE\xFF", TextEncoding::kUtf16Be,
     EncodingReason::kByteOrderMark, 0},
    {"Windows-1250 is not UTF-8", TextEncoding::kAuto, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2",
     "Zlutoucky kun", TextEncoding::kWindows1250, EncodingReason::kNotUtf8, 6},
    {"a start of a mark that goes on otherwise", TextEncoding::kAuto, "\xEF\xBBx", "d\xBBx",
     TextEncoding::kWindows1250, EncodingReason::kNotUtf8, 1},
    {"a sequence cut off by the end of the text is not UTF-8", TextEncoding::kAuto,
     "\xC4\x8D"
     "aj\xC4",
     "\xC4Taj\xC4", TextEncoding::kWindows1250, EncodingReason::kNotUtf8, 1},
    {"an overlong form is not UTF-8", TextEncoding::kAuto, "\xC0\xAF\xE8",
     "\xC0\xAF"
     "c",
     TextEncoding::kWindows1250, EncodingReason::kNotUtf8, 1},
    {"an encoded surrogate is not UTF-8", TextEncoding::kAuto, "\xED\xA0\x80\xE8",
     "i\xA0\x80"
     "c",
     TextEncoding::kWindows1250, EncodingReason::kNotUtf8, 2},
    // UTF-8
    {"the 30 letters", TextEncoding::kUtf8,
     "\xC3\x81\xC4\x8C\xC4\x8E\xC3\x89\xC4\x9A\xC3\x8D\xC5\x87\xC3\x93\xC5\x98\xC5\xA0\xC5\xA4"
     "\xC3\x9A\xC5\xAE\xC3\x9D\xC5\xBD\xC3\xA1\xC4\x8D\xC4\x8F\xC3\xA9\xC4\x9B\xC3\xAD\xC5\x88"
     "\xC3\xB3\xC5\x99\xC5\xA1\xC5\xA5\xC3\xBA\xC5\xAF\xC3\xBD\xC5\xBE",
     "ACDEEINORSTUUYZacdeeinorstuuyz", TextEncoding::kUtf8, EncodingReason::kNamed, 30},
    {"decomposed letters", TextEncoding::kAuto,
     "c" + kCaron + "a" + kAcute + "U" + kRing + "d" + kCaron + "y" + kAcute, "caUdy",
     TextEncoding::kUtf8, EncodingReason::kValidUtf8, 5},
    {"a further mark stays", TextEncoding::kAuto, "e" + kAcute + kDotBelow, "e" + kDotBelow,
     TextEncoding::kUtf8, EncodingReason::kValidUtf8, 1},
    {"a mark after a lower class goes too", TextEncoding::kAuto, "e" + kDotBelow + kAcute,
     "e" + kDotBelow, TextEncoding::kUtf8, EncodingReason::kValidUtf8, 1},
    {"of two marks of a letter only the first goes", TextEncoding::kAuto,
     "c" + kCaron + kCaron + "u" + kRing + kRing, "c" + kCaron + "u" + kRing, TextEncoding::kUtf8,
     EncodingReason::kValidUtf8, 2},
    {"a mark that makes no Czech letter stays", TextEncoding::kAuto,
     "a" + kCaron + "u" + kCaron + "c" + kRing, "a" + kCaron + "u" + kCaron + "c" + kRing,
     TextEncoding::kUtf8, EncodingReason::kValidUtf8, 0},
    {"a mark after a precomposed letter, or after the mark that went, stays", TextEncoding::kAuto,
     "\xC3\xA9" + kAcute + "e" + kAcute + kCaron, "e" + kAcute + "e" + kCaron, TextEncoding::kUtf8,
     EncodingReason::kValidUtf8, 2},
    {"a mark at the start stays", TextEncoding::kAuto, kCaron + "x", kCaron + "x",
     TextEncoding::kUtf8, EncodingReason::kValidUtf8, 0},
    {"other letters, symbols and emoji stay", TextEncoding::kAuto,
     "\xC3\xA4\xC4\xBE\xC5\x91 \xE2\x82\xAC \xE2\x80\x9E\xE2\x80\x9C \xF0\x9F\x98\x80\r\n",
     "\xC3\xA4\xC4\xBE\xC5\x91 \xE2\x82\xAC \xE2\x80\x9E\xE2\x80\x9C \xF0\x9F\x98\x80\r\n",
     TextEncoding::kUtf8, EncodingReason::kValidUtf8, 0},
    {"invalid and truncated sequences stay", TextEncoding::kUtf8,
     "\xC4\x8D\xFF\xC4\xC4\x8D\xC5\x41\x8D\xE2\x82\xC4\x8D\xC4",
     "c\xFF\xC4"
     "c\xC5\x41\x8D\xE2\x82"
     "c\xC4",
     TextEncoding::kUtf8, EncodingReason::kNamed, 3},
    {"UTF-8 asked for keeps its byte-order mark", TextEncoding::kUtf8, "\xEF\xBB\xBF\xC5\xA1",
     "\xEF\xBB\xBFs", TextEncoding::kUtf8, EncodingReason::kNamed, 1},
    // UTF-16
    {"UTF-16LE: letters, a decomposed one, other characters", TextEncoding::kUtf16Le,
     "\x0D\x01\x61\x03\x75\x00\x0A\x03\xE4\x00\xAC\x20\x3D\xD8\x00\xDE"s,
     "c\0\x61\x03u\0\xE4\x00\xAC\x20\x3D\xD8\x00\xDE"s, TextEncoding::kUtf16Le,
     EncodingReason::kNamed, 2},
    {"UTF-16BE: the same", TextEncoding::kUtf16Be,
     "\x01\x0D\x03\x61\x00\x75\x03\x0A\x00\xE4\x20\xAC\xD8\x3D\xDE\x00"s,
     "\0c\x03\x61\0u\x00\xE4\x20\xAC\xD8\x3D\xDE\x00"s, TextEncoding::kUtf16Be,
     EncodingReason::kNamed, 2},
    {"UTF-16 asked for, FF FE: little-endian", TextEncoding::kUtf16, "\xFF\xFE\x0D\x01"s,
     "\xFF\xFE"
     "c\0"s,
     TextEncoding::kUtf16Le, EncodingReason::kByteOrderMark, 1},
    {"UTF-16 asked for, FE FF: big-endian", TextEncoding::kUtf16, "\xFE\xFF\x01\x0D"s,
     "\xFE\xFF\0c"s, TextEncoding::kUtf16Be, EncodingReason::kByteOrderMark, 1},
    {"UTF-16 asked for, no mark: big-endian", TextEncoding::kUtf16, "\x01\x0D\0a"s, "\0c\0a"s,
     TextEncoding::kUtf16Be, EncodingReason::kNoByteOrderMark, 1},
    {"UTF-16 asked for: a start of a mark that goes on otherwise", TextEncoding::kUtf16,
     "\xFE\x01\x01\x0D"s, "\xFE\x01\0c"s, TextEncoding::kUtf16Be, EncodingReason::kNoByteOrderMark,
     1},
    {"UTF-16 asked for: the UTF-8 mark is no mark of its own", TextEncoding::kUtf16,
     "\xEF\xBB\xBF\x01\x0D"s, "\xEF\xBB\xBF\x01\x0D"s, TextEncoding::kUtf16Be,
     EncodingReason::kNoByteOrderMark, 0},
    {"UTF-16 asked for: an empty text", TextEncoding::kUtf16, "", "", TextEncoding::kUtf16Be,
     EncodingReason::kNoByteOrderMark, 0},
    {"UTF-16 asked for: one byte", TextEncoding::kUtf16, "\xFF", "\xFF", TextEncoding::kUtf16Be,
     EncodingReason::kNoByteOrderMark, 0},
    {"UTF-16: unpaired surrogates and an odd last byte stay", TextEncoding::kAuto,
     "\xFF\xFE\x00\xD8\x0D\x01\x00\xDC\xE1"s,
     "\xFF\xFE\x00\xD8"
     "c\0\x00\xDC\xE1"s,
     TextEncoding::kUtf16Le, EncodingReason::kByteOrderMark, 1},
    // Byte tables
    {"ISO-8859-2: all 30 letters at their places", TextEncoding::kIso88592,
     "\xA9\xAB\xAE\xB9\xBB\xBE\xC1\xC8\xC9\xCC\xCD\xCF\xD2\xD3\xD8\xD9\xDA\xDD\xE1\xE8\xE9\xEC"
     "\xED\xEF\xF2\xF3\xF8\xF9\xFA\xFD\x8A\x9A",
     "STZstzACEEIDNORUUYaceeidnoruuy\x8A\x9A", TextEncoding::kIso88592, EncodingReason::kNamed, 30},
    {"Windows-1250 asked for maps UTF-8 by the table", TextEncoding::kWindows1250,
     "\xEF\xBB\xBF\xC4\x8D", "d\xBB\xBF\xC4T", TextEncoding::kWindows1250, EncodingReason::kNamed,
     2},
    // The central-european letters
    {"central-european: Slovak and Polish names in UTF-8", TextEncoding::kAuto,
     "\xC4\xBDubom\xC3\xADr \xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     "Lubomir Lodz", TextEncoding::kUtf8, EncodingReason::kValidUtf8, 5,
     LetterSet::kCentralEuropean},
    {"central-european: decomposed, a mark after the one that went", TextEncoding::kUtf8,
     "L\xCC\x8C"
     "a\xCC\xA8"
     "z\xCC\x87\xCC\x8C"
     "o\xCC\x8A",
     "Laz\xCC\x8C"
     "o\xCC\x8A",
     TextEncoding::kUtf8, EncodingReason::kNamed, 3, LetterSet::kCentralEuropean},
    {"central-european: the cedilla before a caron makes ç", TextEncoding::kUtf8,
     "c\xCC\xA7\xCC\x8C", "c\xCC\x8C", TextEncoding::kUtf8, EncodingReason::kNamed, 1,
     LetterSet::kCentralEuropean},
    {"czech: a caron after a cedilla makes č", TextEncoding::kUtf8, "c\xCC\xA7\xCC\x8C",
     "c\xCC\xA7", TextEncoding::kUtf8, EncodingReason::kNamed, 1},
    {"UTF-16LE: two carons, a caron after a dot below and after U+1D167", TextEncoding::kUtf16Le,
     "c\0\x0C\x03\x0C\x03"
     "e\0\x23\x03\x0C\x03"
     "e\0\x34\xD8\x67\xDD\x0C\x03"s,
     "c\0\x0C\x03"
     "e\0\x23\x03"
     "e\0\x34\xD8\x67\xDD"s,
     TextEncoding::kUtf16Le, EncodingReason::kNamed, 3},
    {"UTF-16LE: an unpaired surrogate between stops the mark", TextEncoding::kUtf16Le,
     "e\0\x34\xD8\x0C\x03"s, "e\0\x34\xD8\x0C\x03"s, TextEncoding::kUtf16Le, EncodingReason::kNamed,
     0},
    {"central-european: the names in Windows-1250", TextEncoding::kAuto,
     "\xBCubom\xEDr \xA3\xF3"
     "d\x9F",
     "Lubomir Lodz", TextEncoding::kWindows1250, EncodingReason::kNotUtf8, 5,
     LetterSet::kCentralEuropean},
    {"central-european: the names in ISO-8859-2", TextEncoding::kIso88592,
     "\xA5ubom\xEDr \xA3\xF3"
     "d\xBC\xDF",
     "Lubomir Lodz\xDF", TextEncoding::kIso88592, EncodingReason::kNamed, 5,
     LetterSet::kCentralEuropean},
    {"central-european: UTF-16 keeps sharp s", TextEncoding::kUtf16Le, "\xDF\x00\x50\x01"s,
     "\xDF\x00O\x00"s, TextEncoding::kUtf16Le, EncodingReason::kNamed, 1,
     LetterSet::kCentralEuropean},
    {"czech keeps the names' other letters", TextEncoding::kAuto,
     "\xC4\xBDubom\xC3\xADr \xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     "\xC4\xBDubomir \xC5\x81od\xC5\xBA", TextEncoding::kUtf8, EncodingReason::kValidUtf8, 2},
};

// Each row runs uncut, with one cut at each possible place, and byte by byte. State carried
// wrongly from one chunk to the next thus shows up with the exact cut in the failure message.
TEST(TextUnaccenter, GivesEachKindOfTextItsCopyReasonAndCountHoweverItIsCut) {
    for (const TextCase& row : kTextCases) {
        SCOPED_TRACE(row.what);
        const auto check = [&](const std::vector<std::size_t>& cuts, const std::string& how) {
            // Every run needs its own converter, because the encoding decided on, the bytes held
            // back and the count belong to one text. Counting is switched on before the first
            // chunk goes in.
            TextUnaccenter counting(row.asked, row.letters);
            counting.CountLetters();
            EXPECT_EQ(Converted(counting, row.input, cuts), row.copy) << how;
            EXPECT_EQ(counting.Encoding(), row.taken) << how;
            EXPECT_EQ(counting.Reason(), row.reason) << how;
            EXPECT_EQ(counting.LettersChanged(), row.changed) << how;
            // The same text again without CountLetters: the bytes must not depend on counting, and
            // the count stays 0 even where letters were replaced.
            TextUnaccenter fast(row.asked, row.letters);
            EXPECT_EQ(Converted(fast, row.input, cuts), row.copy) << how << ", not counting";
            EXPECT_EQ(fast.LettersChanged(), 0u) << how << ", not counting";
        };
        check({}, "whole");
        // Both ends are included on purpose: a cut at 0 makes the first chunk empty and a cut at
        // the size makes the last one empty. An empty text still gets one round, with two empty
        // chunks.
        for (std::size_t cut = 0; cut <= row.input.size(); ++cut) {
            check({cut}, "cut at " + std::to_string(cut));
        }
        std::vector<std::size_t> every_byte;
        // The last byte needs no cut, as Converted gives the rest of the text itself. Three bytes
        // get the cuts 1 and 2, hence three chunks of one byte. Texts of up to one byte get no
        // cuts and run whole again.
        for (std::size_t cut = 1; cut < row.input.size(); ++cut) every_byte.push_back(cut);
        check(every_byte, "a byte at a time");
    }
}

// Text of three ASCII bytes, a č that starts the window, bytes of "x" up to `window_end` at the
// window's end, and `after`.
std::string WindowText(std::string_view window_end, std::string_view after) {
    std::string text = "abc\xC4\x8D";
    // The window begins at the č, at offset 3, so its 2 bytes and those of `window_end` come off
    // the padding. With a `window_end` of one byte there are kWindowSize - 3 bytes of "x", and 2 +
    // (kWindowSize - 3) + 1 fills the window exactly; `after` starts at offset kWindowSize + 3.
    // `window_end` may be at most kWindowSize - 2 bytes long, or the unsigned subtraction wraps.
    text.append(TextUnaccenter::kWindowSize - 2 - window_end.size(), 'x');
    text += window_end;
    text += after;
    return text;
}

// Only the window decides between UTF-8 and Windows-1250, so what follows it cannot change the
// answer. The one thing that matters beyond it is whether the text goes on at all when a sequence
// is cut at the window's end.
TEST(TextUnaccenter, DecidesOnTheWindowFromTheFirstByteAboveAscii) {
    struct WindowCase {
        std::string_view what;
        std::string text;
        TextEncoding taken;
    };
    // A sequence cut by the window's end passes as long as its bytes so far could start a valid
    // one. C5 does when more text follows, but not when the text ends there. 9A continues nothing,
    // and E0 80 is wrong already, since the byte after E0 must be A0 to BF.
    const WindowCase cases[] = {
        {"invalid bytes after the window", WindowText("", "\xE8\xFF"), TextEncoding::kUtf8},
        {"a sequence cut off by the window's end", WindowText("\xC5", "\xA1\xE8"),
         TextEncoding::kUtf8},
        {"a four-byte one, cut after its first", WindowText("\xF0", "\x9F\x98\x80"),
         TextEncoding::kUtf8},
        {"a sequence cut off by the end of the text there", WindowText("\xC5", ""),
         TextEncoding::kWindows1250},
        {"a lone continuation byte last in the window", WindowText("\x9A", "\xC5\xA1"),
         TextEncoding::kWindows1250},
        {"a cut sequence already wrong in the window", WindowText("\xE0\x80", "\x80"),
         TextEncoding::kWindows1250},
    };
    for (const WindowCase& row : cases) {
        SCOPED_TRACE(row.what);
        // The cut at 4 parts the two bytes of the č that opens the window. Those at kWindowSize +
        // 4 and + 5 end a chunk one and two bytes past the window, inside the four-byte sequence
        // of its row. Ends must ascend, so the last list relies on kWindowSize + 5 being no less
        // than 2000.
        for (const std::vector<std::size_t>& cuts :
             {std::vector<std::size_t>{}, std::vector<std::size_t>{4},
              std::vector<std::size_t>{TextUnaccenter::kWindowSize + 4},
              std::vector<std::size_t>{1000, 2000, TextUnaccenter::kWindowSize + 5}}) {
            TextUnaccenter converter(TextEncoding::kAuto);
            const std::string copy = Converted(converter, row.text, cuts);
            EXPECT_EQ(converter.Encoding(), row.taken);
            // The expected copy comes from a converter told the encoding outright, given the text
            // in one piece. This shows that guessing and naming agree, not that either is right.
            EXPECT_EQ(copy, Converted(row.taken, row.text))
                << "converted as what it was taken to be";
        }
    }
    // This pins real bytes: "abc" and then the č made "c". Taken as Windows-1250, the fourth byte
    // would have stayed C4.
    EXPECT_EQ(Converted(TextEncoding::kAuto, WindowText("", "\xE8\xFF")).substr(0, 4), "abcc");
}

TEST(TextUnaccenter, WindowsTextGivesWhatTheLetterTableGives) {
    // The seed is fixed and the standard defines the sequence of mt19937, so the text is the same
    // on each run. The guess below depends on that: the text must not open with a byte-order mark
    // and must break UTF-8 within the window.
    std::mt19937 random(1250);
    std::string text;
    for (int i = 0; i < 300000; ++i) text += static_cast<char>(random() % 256);
    std::string expected;
    for (const char byte : text) {
        // The cast to an unsigned byte comes first because `char` may be signed, and a byte from
        // 0x80 up would then be negative. Going byte by byte, the expected text knows nothing of
        // windows or chunks.
        expected += static_cast<char>(UnaccentByte(static_cast<std::uint8_t>(byte)));
    }
    std::vector<std::size_t> cuts;
    // Taking 7 off moves the cuts away from multiples of 65536: they fall at 65529, 131065, 196601
    // and 262137, and the last chunk has 37863 bytes.
    for (std::size_t cut = 65536; cut < text.size(); cut += 65536) cuts.push_back(cut - 7);
    TextUnaccenter guessing(TextEncoding::kAuto);
    EXPECT_EQ(Converted(guessing, text, cuts), expected);
    EXPECT_EQ(guessing.Encoding(), TextEncoding::kWindows1250);
    // With the encoding named there is nothing to guess, and the same cuts must still give the
    // same bytes.
    EXPECT_EQ(Converted(TextEncoding::kWindows1250, text, cuts), expected);
}

// A text given in a single Convert call, and how much of it has not come out before Finish.
struct HeldBackCase {
    TextEncoding encoding;
    std::string text;
    std::size_t held;  // after the text was given as one chunk
};

TEST(TextUnaccenter, SaysHowManyOfItsInputBytesItHoldsBack) {
    // In the undecided row the two ASCII bytes before the window go out at once, while C5 A1 and
    // the ten "x" wait: 12 of 14 bytes. Windows-1250 turns each byte by itself, so it has nothing
    // to wait for.
    const HeldBackCase cases[] = {
        {TextEncoding::kAuto, "plain ASCII", 0},
        {TextEncoding::kAuto, "\xEF\xBB", 2},               // a byte-order mark's start
        {TextEncoding::kAuto, "ab\xC5\xA1xxxxxxxxxx", 12},  // the undecided window
        {TextEncoding::kUtf8, "ab\xC5", 1},                 // a letter's first byte
        {TextEncoding::kUtf16Le, "\x41", 1},                // half a code unit
        {TextEncoding::kWindows1250, "\xE8", 0},
    };
    for (const HeldBackCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << NameOf(row.encoding) << " " << row.text.size());
        TextUnaccenter converter(row.encoding);
        std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(row.text.size()));
        converter.Convert({reinterpret_cast<const std::uint8_t*>(row.text.data()), row.text.size()},
                          room);
        EXPECT_EQ(converter.HeldBack(), row.held);
        // The room is used a second time, over what Convert wrote, because this test looks at the
        // counts and not at the bytes.
        converter.Finish(room);
        EXPECT_EQ(converter.HeldBack(), 0u);
    }
}

TEST(TextUnaccenter, GivesOutEveryByteItTookButThoseItHoldsBack) {
    // Windows-1250 decided from its window, in chunks that cut the window: byte for byte, what
    // came out and what waits are what went in.
    std::string text(1000, 'a');
    // The bytes run from 0x80 to 0xFF and start over every 128. The first is a continuation byte
    // with no start before it, so the window, which begins at offset 1000, cannot be UTF-8.
    for (std::size_t i = 0; i < 150'000; ++i) text += static_cast<char>(0x80 + i % 128);
    TextUnaccenter converter(TextEncoding::kAuto);
    std::size_t taken = 0;
    std::size_t given = 0;
    // `chunk` is declared in the loop's head because the step adds the size that the body may have
    // shortened. The 151000 bytes make 36 chunks of 4099 and a last one of 3436.
    for (std::size_t chunk = 4099; taken < text.size(); taken += chunk) {
        chunk = std::min(chunk, text.size() - taken);
        std::vector<std::uint8_t> room(TextUnaccenter::OutputRoomFor(chunk));
        given += converter.Convert(
            {reinterpret_cast<const std::uint8_t*>(text.data()) + taken, chunk}, room);
        // `taken` has not moved on yet, so the input so far is `taken + chunk`. The sum holds only
        // because a byte table gives one byte for one; in UTF-8 a č would shrink from two bytes to
        // one.
        EXPECT_EQ(given + converter.HeldBack(), taken + chunk) << "after " << taken + chunk;
    }
    EXPECT_EQ(converter.Encoding(), TextEncoding::kWindows1250);
    // Finish has not been called: once the text is taken as Windows-1250, the waiting window must
    // come out through Convert alone.
    EXPECT_EQ(converter.HeldBack(), 0u);
}

// A name as a user might give it; no value in `encoding` means that the name must be refused.
struct EncodingNameCase {
    std::string_view given;
    std::optional<TextEncoding> encoding;
};

// The names that iconv takes for each encoding, in the cases that users write them; case and
// the dashes and underscores between the parts do not count, all else does.
const EncodingNameCase kEncodingNameCases[] = {
    {"auto", TextEncoding::kAuto},
    {"AUTO", TextEncoding::kAuto},
    {"windows-1250", TextEncoding::kWindows1250},
    {"WINDOWS-1250", TextEncoding::kWindows1250},
    {"windows1250", TextEncoding::kWindows1250},
    {"Windows_1250", TextEncoding::kWindows1250},
    {"cp1250", TextEncoding::kWindows1250},
    {"CP1250", TextEncoding::kWindows1250},
    {"iso-8859-2", TextEncoding::kIso88592},
    {"ISO-8859-2", TextEncoding::kIso88592},
    {"iso8859-2", TextEncoding::kIso88592},
    {"iso_8859-2", TextEncoding::kIso88592},
    {"ISO88592", TextEncoding::kIso88592},
    {"latin2", TextEncoding::kIso88592},
    {"LATIN2", TextEncoding::kIso88592},
    {"l2", TextEncoding::kIso88592},
    {"L2", TextEncoding::kIso88592},
    {"utf-8", TextEncoding::kUtf8},
    {"UTF-8", TextEncoding::kUtf8},
    {"utf8", TextEncoding::kUtf8},
    {"UTF8", TextEncoding::kUtf8},
    {"utf_8", TextEncoding::kUtf8},
    {"utf-16", TextEncoding::kUtf16},
    {"UTF16", TextEncoding::kUtf16},
    {"utf-16le", TextEncoding::kUtf16Le},
    {"UTF-16LE", TextEncoding::kUtf16Le},
    {"utf16le", TextEncoding::kUtf16Le},
    {"utf-16be", TextEncoding::kUtf16Be},
    {"UTF_16BE", TextEncoding::kUtf16Be},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"latin3", std::nullopt},
    {"utf-16-", TextEncoding::kUtf16},
    {"utf 8", std::nullopt},
    {"utf-8 ", std::nullopt},
    {"utf.8", std::nullopt},
    {"cp1252", std::nullopt},
    {"iso-8859-1", std::nullopt},
    {"\xC4\x8D", std::nullopt},
};

// Dashes and underscores drop out wherever they stand, so "utf-16-" still names UTF-16, while "-"
// leaves nothing to look up and is refused like the empty name. A space or a dot is kept and
// spoils the match.
TEST(TextEncodingNames, TakeTheNamesThatIconvTakesAndNothingElse) {
    for (const EncodingNameCase& row : kEncodingNameCases) {
        EXPECT_EQ(TextEncodingNamed(row.given), row.encoding) << "'" << row.given << "'";
    }
}

// Looking up each listed name must lead back to its own entry, which would fail if two encodings
// shared a name once case and dashes are dropped.
TEST(TextEncodingNames, GiveEachEncodingItsOwnName) {
    for (const TextEncodingName& entry : kTextEncodingNames) {
        EXPECT_EQ(TextEncodingNamed(entry.name), entry.encoding) << entry.name;
    }
    // The loop above does not call NameOf, so the exact spelling it gives is set down here for
    // four of the encodings.
    EXPECT_EQ(NameOf(TextEncoding::kWindows1250), "windows-1250");
    EXPECT_EQ(NameOf(TextEncoding::kIso88592), "iso-8859-2");
    EXPECT_EQ(NameOf(TextEncoding::kUtf8), "utf-8");
    EXPECT_EQ(NameOf(TextEncoding::kUtf16), "utf-16");
}

}  // namespace
}  // namespace holovar
