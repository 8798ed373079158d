// Czech-like text from a fixed word list and a fixed pseudo-random sequence.
#include "bench/czech_text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "codepage/windows1250.h"
#include "platform/utf8.h"

namespace holovar::bench {

namespace {

constexpr std::u16string_view kAccented = u"ŠŤŽšťžÁČÉĚÍĎŇÓŘŮÚÝáčéěíďňóřůúý";
constexpr std::u16string_view kPlain = u"STZstzACEEIDNORUUYaceeidnoruuy";
// The combining mark that each makes of its plain letter: a caron, an acute or a ring.
constexpr std::u16string_view kMarks =
    u"\u030C\u030C\u030C\u030C\u030C\u030C\u0301\u030C\u0301\u030C\u0301\u030C\u030C\u0301\u030C"
    u"\u030A\u0301\u0301\u0301\u030C\u0301\u030C\u0301\u030C\u030C\u0301\u030C\u030A\u0301\u0301";
static_assert(kAccented.size() == 30 && kPlain.size() == kAccented.size() &&
              kMarks.size() == kAccented.size());

// Roughly the most frequent first: a word's weight falls with its place in the list.
constexpr std::u16string_view kWordList =
    u"a se na v je to s z o do i ve k ten ta on ona my oni tu pak mu ho že jako by ale za "
    u"jsem pro tak jsou po jeho už jak který které která aby co jen nebo až když bylo "
    u"jsme při než také být byl byla může však mezi před jejich této proto již ještě "
    u"velmi není bude podle stále všechny každý další první nové celé české lidé člověk "
    u"práce život země město škola dítě děti rodina přítel čas den dnes večer týden měsíc "
    u"rok roku léto zima jaro podzim řeka les pole cesta ulice náměstí kostel hrad zámek "
    u"vesnice obchod nádraží vlak auto peníze slovo věta kniha dopis zpráva otázka "
    u"odpověď pravda příběh hudba píseň obraz divadlo jídlo voda chléb pivo káva čaj "
    u"mléko ovoce polévka oběd snídaně večeře dobrý dobře špatně krásný velký malý starý "
    u"mladý nový černý bílý červený zelený modrý žlutý šťastný smutný rychle pomalu "
    u"dlouho často někdy nikdy vždy tady tam doma venku říká řekl řekla ví má mají chce "
    u"chtěl musí mohl jde šel šla přišel viděl dělá udělat píše čte mluví myslím věřit "
    u"žije pracuje učí hraje spát jíst pít koupit platit čekat hledat najít otevřít "
    u"zavřít začít skončit pomoci děkuji prosím příliš žluťoučký kůň úpěl ďábelské ódy "
    u"úterý čtvrtek pátek sobota neděle pondělí středa únor březen duben květen červen "
    u"září říjen listopad prosinec leden Praha Brno Ostrava Plzeň Olomouc Ústí Zlín "
    u"Jihlava Šumava Vltava Tomáš Jiří Petr Jana Marie Kateřina Věra Šárka Žofie Čeněk "
    u"Řehoř Dušan Ťápal Ďurovič";

// The letters of the neighbouring languages, with the Czech ones, in words that Czech text
// carries: names of people and places, and a few common words; every one of them is in
// Windows-1250.
constexpr std::u16string_view kNeighbourWordList =
    u"Ľubomír Łódź ďalší môže päť štvrť kôň mäso ľudia Ľudovít Ján Košice Žilina Prešov "
    u"Trenčín vĺčik žĺtok Kraków Wrocław Gdańsk Poznań Białystok łąka źródło żółty część się "
    u"będzie jeść zięć gęś mąż książka ćma ślub Śląsk Józef Małgorzata Łukasz Paweł Győr Erdős "
    u"hűség tűz Timişoara Ţară Brăila Înalt Çelik Noël François Müller Köln Grün Jürgen "
    u"Đorđe Ŕ Ĺ Ą Ć Ę Ń Ő Ś Ş Ű Ź Ż Ä Â Ă Ç Ë Î Ô Ö Ü Đ";

// The letters with a mark that Windows-1250 holds, and at the same positions their plain
// letters: the Czech 30, then the 25 of the neighbouring languages in capitals and small.
constexpr std::u16string_view kCentralEuropeanAccented =
    u"ŠŤŽšťžÁČÉĚÍĎŇÓŘŮÚÝáčéěíďňóřůúý"
    u"ĄĆĘĹĽŁŃŐŔŚŞŢŰŹŻÄÂĂÇËÎÔÖÜĐąćęĺľłńőŕśşţűźżäâăçëîôöüđ";
constexpr std::u16string_view kCentralEuropeanPlain =
    u"STZstzACEEIDNORUUYaceeidnoruuy"
    u"ACELLLNORSSTUZZAAACEIOOUDacelllnorsstuzzaaaceiooud";
static_assert(kCentralEuropeanAccented.size() == 80 &&
              kCentralEuropeanPlain.size() == kCentralEuropeanAccented.size());

// Counted in UTF-16 units, without the CR and LF that follow.
constexpr std::size_t kLineWidth = 72;

// The small accented letters and, at the same places, their capitals.
constexpr std::u16string_view kSmall = u"šťžáčéěíďňóřůúý";
constexpr std::u16string_view kCapitals = u"ŠŤŽÁČÉĚÍĎŇÓŘŮÚÝ";
static_assert(kSmall.size() == kCapitals.size());

// The capital of a letter of the word list; other characters stay as they are.
char16_t Capital(char16_t letter) {
    // The letters a to z move by the fixed distance between the cases; an accented one is looked
    // up, so š at place 0 of `kSmall` becomes Š. Letters outside both sets, such as ł, come back
    // unchanged, even in a heading.
    if (letter >= u'a' && letter <= u'z') return static_cast<char16_t>(letter - u'a' + u'A');
    const std::size_t place = kSmall.find(letter);
    return place == std::u16string_view::npos ? letter : kCapitals[place];
}

// The words of a text, split at its blanks.
std::vector<std::u16string_view> Words(std::u16string_view text) {
    // The words are views into `text`, so its characters must outlive the result. Two blanks in a
    // row would give an empty word between them; a single blank at the end gives none.
    std::vector<std::u16string_view> words;
    while (!text.empty()) {
        const std::size_t blank = text.find(u' ');
        words.push_back(text.substr(0, blank));
        if (blank == std::u16string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return words;
}

class TextSource {
  public:
    explicit TextSource(std::u16string_view word_list) : words_(Words(word_list)) {
        double total = 0;
        for (std::size_t place = 0; place < words_.size(); ++place) {
            // The word at place n weighs 1/(n+1), and the running totals are kept: 1, 1.5, 1.83
            // and so on. Word() searches these totals, so moving a word in the list changes how
            // often it comes.
            total += 1.0 / static_cast<double>(place + 1);
            cumulative_weights_.push_back(total);
        }
    }

    // The next paragraph or heading, with its lines ended and a blank line after it.
    std::string NextBlock() {
        std::u16string block;
        if (Below(12) == 0) {
            for (char16_t letter : Sentence(2 + Below(5), u"")) block += Capital(letter);
            block += u"\r\n";
        } else {
            std::u16string line;
            for (std::uint64_t count = 2 + Below(7); count > 0; --count) {
                const std::u16string sentence = Sentence(4 + Below(14), Ending());
                for (std::u16string_view word : Words(sentence)) {
                    if (!line.empty() && line.size() + 1 + word.size() > kLineWidth) {
                        block += line;
                        block += u"\r\n";
                        line.clear();
                    }
                    if (!line.empty()) line += u' ';
                    line += word;
                }
            }
            block += line;
            block += u"\r\n";
        }
        block += u"\r\n";
        return Windows1250FromUtf16(block);
    }

  private:
    // Gives 0 to `bound` - 1; `bound` must not be zero.
    std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }

    std::u16string_view Ending() {
        // The repeats are the weights: five of the seven places hold a full stop.
        constexpr std::u16string_view kEndings[] = {u".", u".", u".", u".", u".", u"?", u"!"};
        return kEndings[Below(std::size(kEndings))];
    }

    std::u16string Sentence(std::uint64_t word_count, std::u16string_view ending) {
        std::u16string sentence;
        for (std::uint64_t index = 0; index < word_count; ++index) {
            if (index > 0) sentence += Below(9) == 0 ? u", " : u" ";
            // About one word in sixty is a number from 1 to 2024 instead.
            if (Below(60) == 0) {
                for (char digit : std::to_string(1 + Below(2024)))
                    sentence += static_cast<char16_t>(digit);
            } else {
                sentence += Word();
            }
        }
        // Needs at least one word; the callers ask for two or more. A number at the start keeps
        // its digit.
        sentence[0] = Capital(sentence[0]);
        sentence += ending;
        return sentence;
    }

    std::u16string_view Word() {
        // Scales the draw to a point between 0 and the total weight, then takes the first word
        // whose running total reaches it. With totals 1, 1.5 and 1.83, a point of 1.2 gives the
        // second word. The `min` keeps the index inside the list should the search end past the
        // last total.
        const double point = static_cast<double>(random_()) /
                             static_cast<double>(std::mt19937_64::max()) *
                             cumulative_weights_.back();
        const auto place =
            std::lower_bound(cumulative_weights_.begin(), cumulative_weights_.end(), point);
        return words_[std::min<std::size_t>(
            static_cast<std::size_t>(place - cumulative_weights_.begin()), words_.size() - 1)];
    }

    // The standard fixes this engine's sequence exactly, so every system gets the same text.
    std::mt19937_64 random_{20240611};
    std::vector<std::u16string_view> words_;
    // Same length and order as `words_`; the totals must ascend for the binary search.
    std::vector<double> cumulative_weights_;
};

}  // namespace

std::string AccentedLetters() { return Windows1250FromUtf16(kAccented); }

std::string PlainLetters() { return Windows1250FromUtf16(kPlain); }

std::string CentralEuropeanAccentedLetters() {
    return Windows1250FromUtf16(kCentralEuropeanAccented);
}

std::string CentralEuropeanPlainLetters() { return Windows1250FromUtf16(kCentralEuropeanPlain); }

namespace {

std::ofstream OutputFile(const std::string& path) {
    std::ofstream file;
    // Set before `open`, so that a failed open throws as well as a failed write. The setting moves
    // to the caller with the stream.
    file.exceptions(std::ofstream::failbit | std::ofstream::badbit);
    file.open(path, std::ios::binary | std::ios::trunc);
    return file;
}

void Write(std::ofstream& file, std::string_view bytes) {
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteCzechText(const std::string& path, std::uint64_t size) {
    std::ofstream file = OutputFile(path);
    TextSource source(kWordList);
    for (std::uint64_t left = size; left > 0;) {
        const std::string block = source.NextBlock();
        // The last block is cut at the exact byte, even inside a word: with 1000 bytes left and a
        // block of 1500, the first 1000 are written. A `size` of 0 leaves an empty file.
        const std::uint64_t count = std::min<std::uint64_t>(left, block.size());
        Write(file, std::string_view(block).substr(0, static_cast<std::size_t>(count)));
        left -= count;
    }
    // Closing flushes what is still buffered, and a failure here throws; the destructor would
    // swallow it.
    file.close();
}

namespace {

// Windows-1250 text in UTF-8 of the form asked for.
std::string Utf8Of(std::string_view windows1250, Utf8Form form) {
    std::u16string text = Utf16FromWindows1250(windows1250);
    if (form == Utf8Form::kDecomposed) {
        std::u16string decomposed;
        for (const char16_t unit : text) {
            const std::size_t place = kAccented.find(unit);
            if (place == std::u16string_view::npos) {
                decomposed += unit;
            } else {
                decomposed += kPlain[place];
                decomposed += kMarks[place];
            }
        }
        text = std::move(decomposed);
    }
    return platform::Utf8FromUtf16(text);
}

}  // namespace

void WriteCzechUtf8Text(const std::string& utf8_path, const std::string& windows1250_path,
                        std::uint64_t size, bool with_neighbours, Utf8Form form) {
    std::ofstream utf8 = OutputFile(utf8_path);
    std::ofstream windows1250 = OutputFile(windows1250_path);
    // The neighbours' words first, so that they come often, then the Czech ones.
    const std::u16string mixed =
        std::u16string(kNeighbourWordList) + u" " + std::u16string(kWordList);
    TextSource source(with_neighbours ? std::u16string_view(mixed) : kWordList);
    for (std::uint64_t left = size; left > 0;) {
        std::string block = source.NextBlock();
        std::string converted = Utf8Of(block, form);
        if (converted.size() > left) {
            // Cut where a letter starts, filled up with blanks and a line end: some tools lose
            // a last line that has none.
            const std::size_t room = static_cast<std::size_t>(left) - 2;
            std::size_t kept = 0;
            converted.clear();
            for (; kept < block.size(); ++kept) {
                const std::string letter = Utf8Of(std::string_view(block).substr(kept, 1), form);
                if (converted.size() + letter.size() > room) break;
                converted += letter;
            }
            block.resize(kept);
            block.append(room - converted.size(), ' ');
            converted.append(room - converted.size(), ' ');
            block += "\r\n";
            converted += "\r\n";
        }
        Write(utf8, converted);
        Write(windows1250, block);
        left -= converted.size();
    }
    utf8.close();
    windows1250.close();
}

double AccentedShare(std::string_view text) {
    const std::string accented = AccentedLetters();
    // Compares single bytes, so `text` must be in Windows-1250. One accented letter among four
    // bytes gives 0.25, and an empty text gives 0 instead of a division by zero.
    const auto count = std::count_if(text.begin(), text.end(), [&](char byte) {
        return accented.find(byte) != std::string::npos;
    });
    return text.empty() ? 0.0 : static_cast<double>(count) / static_cast<double>(text.size());
}

}  // namespace holovar::bench
