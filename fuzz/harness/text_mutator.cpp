// Mutations that leave most of a text file as it is: a number for a number, a line for a line. Changing bytes alone
// would seldom get past the readers.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

// Provided by libFuzzer: changes the bytes in place, lets them grow to `max_size` at most and
// returns the new length.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

constexpr const char* odd_numbers[] = {
    "0",      "1",      "2",     "3",   "4",   "-1",     "0.5",    "1e-9",       "1e9",   "50",    "51",
    "99",     "100",    "199",   "200", "256", "111111", "999999", "2147483647", "-3e9",  "1e308", "-1e308",
    "1e-308", "5e-324", "1e999", "nan", "inf", "1.001",  "2.002",  "51.051",     "3.052", "",
};
constexpr double factors[] = {-1, 0.001, 0.1, 0.5, 0.9, 0.99, 1.01, 1.1, 2, 10, 1000};

struct Piece {
    std::size_t start;
    std::size_t length;
};

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    void mutate(std::string& text) {
        const Piece line = any_line(text);
        // Out of eight draws, one deletes a line, one copies a line to the start of another, two
        // change bytes within a line, one changes bytes anywhere, and three change a number.
        switch (below(8)) {
            case 0: text.erase(line.start, line.length); break;
            case 1: text.insert(any_line(text).start, text.substr(line.start, line.length)); break;
            case 2:
            case 3: mutate_bytes(text, line); break;
            case 4: mutate_bytes(text, {0, text.size()}); break;
            default: change_number(text, line);
        }
    }

    void borrow_lines(std::string& text, std::string_view other) {
        const Piece first = any_line(other);
        // Half the time this is the end of the chosen line, otherwise that of a line up to 299
        // characters further on, so several lines can be borrowed together. If no line end
        // follows, the rest of the text is taken. The line end is left out here and added again
        // below, which also closes a last line that had none.
        const std::size_t end = other.find('\n', first.start + (below(2) == 0 ? 0 : below(300)));
        text.insert(any_line(text).start, std::string(other.substr(first.start, end - first.start)) + '\n');
    }

private:
    // A bound of 0 gives 0, since an empty text or line would otherwise lead to a division by
    // zero.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

    /// With its line end.
    Piece any_line(std::string_view text) {
        // Picks a character and goes back to the start of its line, so long lines are chosen more
        // often. Without an earlier line end, `npos` + 1 wraps to 0. In "ab\ncd\n" a draw of 4
        // finds the line end at 2, which gives start 3 and length 3. An empty text gives an empty
        // piece at 0.
        const std::size_t start = text.substr(0, below(text.size())).rfind('\n') + 1;
        return {start, std::min(text.find('\n', start), text.size() - 1) + 1 - start};
    }

    static void mutate_bytes(std::string& text, Piece piece) {
        std::string bytes = text.substr(piece.start, piece.length);
        // Leaves 100 bytes for growth; the next line cuts the string to the length that the
        // mutation returns.
        bytes.resize(piece.length + 100);
        bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), piece.length, bytes.size()));
        text.replace(piece.start, piece.length, bytes);
    }

    /// The new number ends in the same column if it can, for the formats that have fixed ones.
    void change_number(std::string& text, Piece line) {
        // Searches backwards from the later half of the line or its end, so a line without digits
        // yields a number from an earlier line.
        const std::size_t digit = text.find_last_of("0123456789", line.start + line.length - below(line.length) / 2);
        if (digit == std::string::npos) return;
        // For a number at the very start of the text, `npos` + 1 wraps to 0. A sign is not part of
        // the piece and stays where it is.
        std::size_t start = text.find_last_not_of("0123456789.", digit) + 1;
        const std::size_t end = std::min(text.find_first_not_of("0123456789.", digit), text.size());

        char scaled[32];
        const double old_value = std::atof(text.substr(start, end - start).c_str());
        std::snprintf(scaled, sizeof scaled, "%g", old_value * factors[below(std::size(factors))]);
        // A longer number then takes over spaces to its left, but leaves one so that it does not
        // run into its neighbour.
        std::string number = below(2) == 0 ? scaled : odd_numbers[below(std::size(odd_numbers))];

        while (end - start < number.size() && start >= 2 && text.compare(start - 2, 2, "  ") == 0) --start;
        // A shorter number is padded on the left: 140 replaced by 14 becomes a space and 14, and
        // the columns after it stay in place.
        if (start > 0 && text[start - 1] == ' ' && end - start > number.size()) {
            number.insert(0, end - start - number.size(), ' ');
        }
        text.replace(start, end - start, number);
    }

    std::minstd_rand random_;
};

std::string text_of(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    std::string text = text_of(data, size);
    Mutator(seed).mutate(text);
    // The text may have outgrown the buffer; `copy` cuts it at `max_size` and returns the length
    // written.
    return text.copy(reinterpret_cast<char*>(data), max_size);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t other_size, std::uint8_t* result, std::size_t max_size,
                                                 unsigned seed) {
    std::string text = text_of(data, size);
    // The temporary string with the other input lives until this statement ends, so the view of it
    // stays valid during the call.
    Mutator(seed).borrow_lines(text, text_of(other, other_size));
    return text.copy(reinterpret_cast<char*>(result), max_size);
}
