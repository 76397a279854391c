/*
 * Turns JSON text into a `Json` by way of Boost.JSON's event parser, whose handler keeps a stack
 * of unfinished containers. Scalars and closed containers go through `Put`, which hands them to
 * the innermost open container or, with none open, makes them the result. Text that arrives in
 * pieces gathers in one shared buffer until its last piece. `Parse` and `ParseStored` differ only
 * in how many members an object may have, and malformed text raises `JsonException`, which
 * `TryParse` turns into an empty optional.
 */
#include "platform/json/Json.h"
#include "platform/json/Stored.h"

#include <boost/json/basic_parser_impl.hpp>

#include <unordered_map>

namespace Trelk {

/// Builds a `Json` from the parser's events. The library's own tree would round numbers beyond 64 bits.
class JsonBuilder {
public:
    using Error = boost::json::error_code;
    using Piece = boost::json::string_view;

    // The parser looks these four limits up by name in its handler type and stops with an error
    // when one is exceeded.
    static constexpr size_t max_object_size = 100'000;
    static constexpr size_t max_array_size = SIZE_MAX;
    static constexpr size_t max_key_size = SIZE_MAX;
    static constexpr size_t max_string_size = SIZE_MAX;

    Json Result;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return Open(Json::Object()); }
    bool on_object_end(size_t, Error&) { return Close(); }
    bool on_array_begin(Error&) { return Open(Json::Array()); }
    bool on_array_end(size_t, Error&) { return Close(); }
    bool on_key_part(Piece piece, size_t, Error&) { return Collect(piece); }
    bool on_key(Piece piece, size_t, Error&) {
        // The key waits in its own container's entry, so it survives while a nested value is built
        // in entries above it.
        _open.back().Key = Take(piece);
        return true;
    }
    bool on_string_part(Piece piece, size_t, Error&) { return Collect(piece); }
    bool on_string(Piece piece, size_t, Error&) { return Put(Take(piece)); }
    bool on_number_part(Piece piece, Error&) { return Collect(piece); }
    // The converted number is ignored in favour of its digits: 18446744073709551616, one past the
    // 64-bit range, reaches `on_double` as a double, but its text is exact.
    bool on_int64(int64_t, Piece piece, Error&) { return PutNumber(piece); }
    bool on_uint64(uint64_t, Piece piece, Error&) { return PutNumber(piece); }
    bool on_double(double, Piece piece, Error&) { return PutNumber(piece); }
    bool on_bool(bool value, Error&) { return Put(value); }
    bool on_null(Error&) { return Put(nullptr); }
    bool on_comment_part(Piece, Error&) { return true; }
    bool on_comment(Piece, Error&) { return true; }

private:
    /// Below this many members a search is quicker than keeping an index.
    static constexpr size_t IndexedFrom = 16;

    /// An array or object still being filled, and the key of the member that comes next.
    struct Container {
        Json Value;
        std::string Key;
        /// Where each key of a large object is, so that a repeated key costs no search.
        std::unordered_map<std::string, size_t> Positions;
    };

    bool Collect(Piece piece) {
        _text.append(piece.data(), piece.size());
        return true;
    }

    std::string Take(Piece lastPiece) {
        Collect(lastPiece);
        // Leaves the buffer empty, or the next key, string or number would begin with this one's
        // text.
        return std::exchange(_text, {});
    }

    bool Open(Json container) {
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // Moved out before the pop destroys the entry. `Put` then finds the parent on top, or an
        // empty stack after the outermost container.
        Json container = std::move(_open.back().Value);
        _open.pop_back();
        return Put(std::move(container));
    }

    bool PutNumber(Piece lastPiece) { return Put(Json(Json::Digits{Take(lastPiece)})); }

    bool Put(Json value) {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (auto& open = _open.back(); open.Value.IsArray()) {
            open.Value.Add(std::move(value));
        } else {
            PutMember(open, std::move(value));
        }
        return true;
    }

    /// A repeated key keeps its first place and takes the last value.
    static void PutMember(Container& object, Json value) {
        auto& members = object.Value.Members();
        if (Json* same = FindMember(object)) {
            *same = std::move(value);
            return;
        }
        // The key is moved away here, so the index below has to copy it from `members`.
        members.push_back({std::move(object.Key), std::move(value)});
        // The sixteenth member triggers indexing of all sixteen; from the seventeenth on, each new
        // one adds itself. Members are only appended, so a position stays right when the vector
        // reallocates, where a pointer would not.
        if (members.size() == IndexedFrom) {
            for (size_t position = 0; position < members.size(); ++position) {
                object.Positions.emplace(members[position].Key, position);
            }
        } else if (members.size() > IndexedFrom) {
            object.Positions.emplace(members.back().Key, members.size() - 1);
        }
    }

    static Json* FindMember(Container& object) {
        auto& members = object.Value.Members();
        // Must match the threshold in `PutMember`: with 15 members there is no index yet, with 16
        // it is complete.
        if (members.size() < IndexedFrom) {
            const auto found = std::ranges::find(members, object.Key, &Json::Member::Key);
            return found == members.end() ? nullptr : &found->Value;
        }
        const auto found = object.Positions.find(object.Key);
        return found == object.Positions.end() ? nullptr : &members[found->second].Value;
    }

    std::vector<Container> _open;
    std::string _text;
};

namespace {

/// The builder, with its own limit on an object's members.
template <size_t MaxMembers>
struct BuilderWithin : JsonBuilder {
    // Hides the base's constant, which works because the parser is instantiated with this type.
    static constexpr size_t max_object_size = MaxMembers;
};

template <size_t MaxMembers>
Json ParseWithin(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = 64;
    boost::json::basic_parser<BuilderWithin<MaxMembers>> parser(options);
    JsonBuilder::Error error;
    // `false` says that no more text follows, so a document cut short is an error. Parsing ends
    // after one value, and a smaller `read` reveals text behind it.
    const size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error || read < text.size()) {
        const auto line = std::ranges::count(text.substr(0, read), '\n') + 1;
        throw JsonException(fmt::format("Not JSON: {} on line {}", error ? error.message() : "extra text", line));
    }
    // The result is a member of the parser's handler, so without the move it would be copied.
    return std::move(parser.handler().Result);
}

} // namespace

Json Json::Parse(std::string_view text) {
    // Text from outside: an object of many members costs a search for each repeated key.
    return ParseWithin<100'000>(text);
}

Json ParseStored(std::string_view text) {
    // Lifts only the limit on members; the nesting limit of 64 still holds.
    return ParseWithin<SIZE_MAX>(text);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

} // namespace Trelk
