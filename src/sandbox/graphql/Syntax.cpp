/*
 * Reads operations and schema texts with one parser that works on the characters themselves,
 * without a list of tokens. Between reads the position stands at the start of a token or at the
 * end of the text, because taking a token also skips what is ignored after it. Each reading method
 * consumes what it recognises or raises `InvalidDocument`. Values stay text here; whether names
 * and types exist is left to the schema.
 */
#include "sandbox/graphql/Syntax.h"

#include <cctype>

namespace Trelk::Sandbox::GraphQL {
namespace {

// Bounds the recursion, and with it the stack. Levels count from 0, so 25 are allowed; the
// literals in a field's arguments count on from the depth of that field.
constexpr int MaxDepth = 24;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

/// Recursive descent straight over the text.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) { SkipIgnored(); }

    Operation ReadOperation() {
        Operation operation;
        if (Next() != '{') {
            operation.IsMutation = AcceptWord("mutation");
            if (!operation.IsMutation && !AcceptWord("query")) {
                Fail("a query or a mutation");
            }
            // The operation's name is optional and is read only to get past it.
            if (IsNameLetter(Next())) {
                ReadName();
            }
            ReadVariables(operation);
        }
        operation.Selections = ReadSelections(0);
        // Whatever follows the first operation is refused, be it a second one or a named fragment.
        if (!AtEnd()) {
            Fail("the end of the document");
        }
        return operation;
    }

    std::vector<TypeDefinition> ReadTypes() {
        std::vector<TypeDefinition> types;
        while (!AtEnd()) {
            if (AcceptWord("directive")) {
                SkipDirectiveDefinition();
            } else {
                types.push_back(ReadType());
            }
        }
        return types;
    }

private:
    void ReadVariables(Operation& operation) {
        if (!Accept("(")) {
            return;
        }
        // At least one variable is needed, so `()` is refused. Commas are skipped like blanks,
        // which is why the loop does not look for them.
        do {
            Expect("$");
            const auto name = ReadName();
            Expect(":");
            if (!operation.Variables.emplace(name, ReadTypeReference(0)).second) {
                throw InvalidDocument(fmt::format("Variable ${} is declared twice", name));
            }
        } while (!Accept(")"));
    }

    std::vector<Selection> ReadSelections(int depth) {
        CheckDepth(depth);
        std::vector<Selection> selections;
        Expect("{");
        do {
            // A spread of a named fragment, such as `...Name`, fails in `ReadInlineFragment`,
            // which accepts only `on` or a brace.
            selections.push_back(Accept("...") ? ReadInlineFragment(depth) : ReadField(depth));
        } while (!Accept("}"));
        return selections;
    }

    Selection ReadInlineFragment(int depth) {
        Selection fragment;
        if (AcceptWord("on")) {
            fragment.TypeCondition = ReadName();
        }
        fragment.Children = ReadSelections(depth + 1);
        return fragment;
    }

    Selection ReadField(int depth) {
        Selection field;
        field.Alias = ReadName();
        // Whether the first name was an alias shows only at the colon: `a: b` gives the alias a
        // and the name b, while `b` alone gives b for both.
        field.Name = Accept(":") ? ReadName() : field.Alias;
        if (Accept("(")) {
            field.Arguments = ReadMembers(")", depth);
        }
        if (Next() == '{') {
            field.Children = ReadSelections(depth + 1);
        }
        return field;
    }

    // Reads arguments up to `)` and objects up to `}`. An unfinished text does not loop forever,
    // since `ReadName` fails at its end.
    std::vector<Literal> ReadMembers(std::string_view end, int depth) {
        std::vector<Literal> members;
        while (!Accept(end)) {
            auto key = ReadName();
            Expect(":");
            members.push_back(ReadLiteral(depth + 1));
            members.back().Key = std::move(key);
        }
        return members;
    }

    Literal ReadLiteral(int depth) {
        CheckDepth(depth);
        if (Accept("$")) {
            return {Literal::Kind::Variable, ReadName()};
        }
        if (Accept("{")) {
            return {.Is = Literal::Kind::Object, .Items = ReadMembers("}", depth)};
        }
        if (Accept("[")) {
            Literal list{Literal::Kind::List};
            while (!Accept("]")) {
                list.Items.push_back(ReadLiteral(depth + 1));
            }
            return list;
        }
        if (Next() == '"') {
            return {Literal::Kind::String, ReadQuoted()};
        }
        if (Next() == '-' || IsDigit(Next())) {
            // Takes the whole run of characters a number can have, without checking their order:
            // `1-2` gets through here and is left to the JSON parser. When the text ends with the
            // number, the search finds nothing and `Take` limits the end.
            return {Literal::Kind::Number, Take(_text.find_first_not_of("+-.0123456789eE", _position))};
        }
        return {Literal::Kind::Word, ReadName()};
    }

    /// A string with its quotes and escapes, which are those of JSON.
    std::string ReadQuoted() {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string: in `"a\"b"` the index goes 1, 2, 4, 5 and stops at the last quote.
        for (auto end = _position + 1; end < _text.size(); end += _text[end] == '\\' ? 2 : 1) {
            if (_text[end] == '"') {
                return Take(end + 1);
            }
        }
        Fail("a string that ends");
    }

    TypeReference ReadTypeReference(int depth) {
        CheckDepth(depth);
        TypeReference type;
        if (Accept("[")) {
            type.Item = std::make_shared<TypeReference>(ReadTypeReference(depth + 1));
            // The innermost name is handed up through each bracket, so `[[Int]]` is named Int at
            // all three levels. The `!` read below belongs to the level just closed.
            type.Name = type.Item->Name;
            Expect("]");
        } else {
            type.Name = ReadName();
        }
        type.IsRequired = Accept("!");
        return type;
    }

    // An object or input may come without a body and then has no fields, whereas an enumeration
    // needs its braces and a union at least one member.
    TypeDefinition ReadType() {
        using enum TypeDefinition::Kind;
        TypeDefinition type{.IsExtension = AcceptWord("extend")};
        type.Is = ReadKind();
        type.Name = ReadName();
        if (type.Is == Union) {
            Expect("=");
            do {
                type.Members.push_back(ReadName());
            } while (Accept("|"));
        } else if (type.Is == Enum) {
            Expect("{");
            while (!Accept("}")) {
                type.Members.push_back(ReadName());
            }
        } else if (type.Is != Scalar && Accept("{")) {
            type.Fields = ReadFieldDefinitions("}");
        }
        return type;
    }

    TypeDefinition::Kind ReadKind() {
        using enum TypeDefinition::Kind;
        for (const auto& [word, kind] :
             {std::pair{"type", Object}, {"input", Input}, {"enum", Enum}, {"union", Union}, {"scalar", Scalar}}) {
            if (AcceptWord(word)) {
                return kind;
            }
        }
        Fail("a type definition");
    }

    // Fields and their arguments share one syntax, so the method calls itself for the part in
    // parentheses.
    std::vector<FieldDefinition> ReadFieldDefinitions(std::string_view end) {
        std::vector<FieldDefinition> fields;
        while (!Accept(end)) {
            FieldDefinition field{ReadName()};
            if (Accept("(")) {
                field.Arguments = ReadFieldDefinitions(")");
            }
            Expect(":");
            field.Type = ReadTypeReference(0);
            // Only names are kept; a directive with arguments is a syntax error here.
            while (Accept("@")) {
                field.Directives.push_back(ReadName());
            }
            fields.push_back(std::move(field));
        }
        return fields;
    }

    // Understands a single location after `on` and no arguments.
    void SkipDirectiveDefinition() {
        Expect("@");
        ReadName();
        Expect("on");
        ReadName();
    }

    std::string ReadName() {
        if (!IsNameLetter(Next()) || IsDigit(Next())) {
            Fail("a name");
        }
        return Take(EndOfName());
    }

    std::size_t EndOfName() const {
        auto end = _position;
        while (end < _text.size() && IsNameLetter(_text[end])) {
            ++end;
        }
        return end;
    }

    // Compares the end of the whole name, so `query` is not accepted at the start of `queryAll`. A
    // failed attempt leaves the position alone, and the caller can try another word.
    bool AcceptWord(std::string_view word) { return EndOfName() == _position + word.size() && Accept(word); }

    bool Accept(std::string_view token) {
        if (!_text.substr(_position).starts_with(token)) {
            return false;
        }
        Take(_position + token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) {
            Fail(fmt::format("\"{}\"", token));
        }
    }

    // The end may lie beyond the text, as a search without a result gives, and is cut back to its
    // size. The token is copied before the position moves on.
    std::string Take(std::size_t end) {
        end = std::min(end, _text.size());
        std::string token(_text.substr(_position, end - _position));
        _position = end;
        SkipIgnored();
        return token;
    }

    // Blanks may follow a comment and comments may follow blanks, hence the loop. If a comment
    // ends the text, both searches find nothing and the position becomes the size of the text,
    // which `AtEnd` and `substr` depend on.
    void SkipIgnored() {
        for (;;) {
            _position = std::min(_text.find_first_not_of(" \t\r\n,", _position), _text.size());
            if (Next() != '#') {
                return;
            }
            _position = _text.find('\n', _position);
        }
    }

    bool AtEnd() const { return _position == _text.size(); }
    char Next() const { return AtEnd() ? '\0' : _text[_position]; }

    static void CheckDepth(int depth) {
        if (depth > MaxDepth) {
            throw InvalidDocument("The document is nested too deeply");
        }
    }

    // Being `[[noreturn]]`, it can end methods such as `ReadQuoted` and `ReadKind` that have
    // nothing to return.
    [[noreturn]] void Fail(std::string_view expected) const {
        throw InvalidDocument(
            fmt::format("Syntax error: expected {} before \"{}\"", expected, _text.substr(_position, 40)));
    }

    std::string_view _text;
    std::size_t _position = 0;
};

} // namespace

// Rebuilds the written form from the inside out: `Int!` becomes `[Int!]` and then `[Int!]!`.
std::string TypeReference::ToString() const {
    return (Item ? "[" + Item->ToString() + "]" : Name) + (IsRequired ? "!" : "");
}

Operation ParseOperation(std::string_view text) {
    return Parser(text).ReadOperation();
}

std::vector<TypeDefinition> ParseTypes(std::string_view text) {
    return Parser(text).ReadTypes();
}

} // namespace Trelk::Sandbox::GraphQL
