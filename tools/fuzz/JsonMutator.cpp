// Changing bytes at random nearly always spoils a document's syntax, and the parser would be all that is ever tried.
// So an input that is JSON mostly gets one of its values changed instead.
#include "engine/base/Json.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <array>

// Provided by libFuzzer. It changes the bytes in place and returns their new count, which is at
// most the capacity.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t capacity);

namespace Tervallo::Fuzzing {
namespace {

class JsonMutator {
public:
    // The parts are copies, so the document may go away afterwards, but the random source is kept
    // by reference and must outlive this object.
    JsonMutator(const Json& in_document, Random& in_random) : m_random(in_random) { Collect({"", in_document}); }

    [[nodiscard]] Json Mutated() {
        // One part by itself is quicker to try than the whole.
        if (Draw(10) == 0) {
            return AnyPart().value;
        }
        // This is an index into m_parts. Rebuild meets the values in the same order as Collect
        // did, so counting down finds the same part again.
        m_partsToSkip = Draw(m_parts.size());
        return Rebuild(m_parts.front().value);
    }

private:
    std::size_t Draw(std::size_t in_count) {
        return static_cast<std::size_t>(m_random.Range(0, static_cast<int>(in_count)));
    }
    const Json::Member& AnyPart() { return m_parts[Draw(m_parts.size())]; }

    void Collect(const Json::Member& in_part) {
        m_parts.push_back(in_part);
        if (in_part.value.IsArray()) {
            for (const Json& element : in_part.value.AsArray()) {
                // An element has no key of its own and takes its array's, so that it can be put
                // into an object as a member.
                Collect({in_part.key, element});
            }
        } else if (in_part.value.IsObject()) {
            for (const Json::Member& member : in_part.value.AsObject()) {
                Collect(member);
            }
        }
    }

    Json Rebuild(const Json& in_value) {
        // In {"a": [1, 2]} the parts are the document, the array, 1 and 2. With 2 to skip, the
        // document and the array count it down to 0, and the 1 is changed. The counter then wraps
        // round to its largest value, so the 2 is left as it is.
        if (m_partsToSkip-- == 0) {
            return Draw(6) == 0 ? AnyPart().value : Changed(in_value);
        }
        if (in_value.IsArray()) {
            Json::Array elements = in_value.AsArray();
            std::ranges::for_each(elements, [this](Json& in_element) { in_element = Rebuild(in_element); });
            return elements;
        }
        if (in_value.IsObject()) {
            Json::Object members = in_value.AsObject();
            std::ranges::for_each(members,
                                  [this](Json::Member& in_member) { in_member.value = Rebuild(in_member.value); });
            return members;
        }
        return in_value;
    }

    Json Changed(const Json& in_value) {
        if (in_value.IsArray()) {
            // The stranger may come from anywhere in the document, even from around this array, so
            // nesting can deepen.
            return Changed(in_value.AsArray(), AnyPart().value);
        }
        if (in_value.IsObject()) {
            return Changed(in_value.AsObject(), AnyPart());
        }
        if (in_value.IsText()) {
            return ChangedText(in_value.AsText());
        }
        // What is left, a boolean or null, becomes true or false at random.
        return in_value.IsNumber() ? ChangedNumber(in_value.AsNumber()) : Json(Draw(2) == 0);
    }

    template <class Part>
    std::vector<Part> Changed(std::vector<Part> in_parts, const Part& in_stranger) {
        const auto place = in_parts.begin() + static_cast<std::ptrdiff_t>(Draw(in_parts.size()));
        // An empty list can only be added to, since the other changes need an element at the
        // place. For [a, b, c] and place 1, the changes put a stranger before b, double b, remove
        // b, or cut the list down to [a].
        const std::size_t change = in_parts.empty() ? 0 : Draw(4);
        if (change == 0) {
            in_parts.insert(place, in_stranger);
        } else if (change == 1) {
            in_parts.insert(place, Part(*place));
        } else {
            in_parts.erase(place, change == 2 ? place + 1 : in_parts.end());
        }
        return in_parts;
    }

    Json ChangedNumber(double in_number) {
        static constexpr std::array WHOLE{0, 1, -1, 2, 90, 1000, 10'000'000, -10'000'000, INT32_MAX, INT32_MIN};
        static constexpr std::array FACTORS{-1.0, 0.5, 1.001, 3.0, 100.0, 1e-3, 1e-6, 1e-20, 1e-40};
        // The smallest factor takes an ordinary number below the smallest normal float, though a
        // double still holds it well.
        return Draw(2) == 0 ? Json(WHOLE[Draw(WHOLE.size())]) : Json(in_number * FACTORS[Draw(FACTORS.size())]);
    }

    static Json ChangedText(std::string in_text) {
        constexpr std::size_t ROOM_TO_GROW = 16;
        const std::size_t size = in_text.size();
        // The text is lengthened first so that the library may write past its old end, then cut to
        // what was used: 5 bytes become 21, and an answer of 7 leaves 7.
        in_text.resize(size + ROOM_TO_GROW);
        in_text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(in_text.data()), size, in_text.size()));
        return in_text;
    }

    Random& m_random;
    std::vector<Json::Member> m_parts; ///< Every value of the document, in the order of writing.
    std::size_t m_partsToSkip = 0;
};

/// Empty when the text is not JSON.
std::string MutateDocument(std::string_view in_text, Random& in_random) {
    try {
        return JsonMutator(Json::Parse(in_text), in_random).Mutated().Dump();
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace
} // namespace Tervallo::Fuzzing

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    Tervallo::Random random(seed);
    // One time in five the bytes are changed without regard to syntax, so the parser gets its
    // share of bad input as well.
    if (random.Range(0, 5) > 0) {
        const std::string text = Tervallo::Fuzzing::MutateDocument({reinterpret_cast<char*>(bytes), size}, random);
        // Text that is not JSON, or a result that outgrew the buffer, falls through to the plain
        // change of bytes below.
        if (!text.empty() && text.size() <= capacity) {
            std::ranges::copy(text, bytes);
            return text.size();
        }
    }
    return LLVMFuzzerMutate(bytes, size, capacity);
}
