#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk::Sandbox::GraphQL {

/// A text that is not GraphQL, or that does not fit the schema.
class InvalidDocument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A type as it is written: `Int`, `[String!]!`.
struct TypeReference {
    /// The named type inside all brackets.
    std::string Name;
    /// Set for a list.
    std::shared_ptr<const TypeReference> Item;
    bool IsRequired = false;

    std::string ToString() const;
};

/// An argument's value as it is written.
struct Literal {
    enum class Kind { Variable, Number, String, Word, List, Object };

    Kind Is;
    std::string Text;
    /// The name under which an argument list or an object holds this value.
    std::string Key;
    std::vector<Literal> Items;
};

/// A selected field or, when it has no name, an inline fragment.
struct Selection {
    std::string Name;
    /// The field's name in the answer.
    std::string Alias;
    std::string TypeCondition;
    std::vector<Literal> Arguments;
    std::vector<Selection> Children;
};

/// One query or mutation.
struct Operation {
    bool IsMutation = false;
    std::map<std::string, TypeReference> Variables;
    std::vector<Selection> Selections;
};

/// A field of an object or an input, or an argument of a field.
struct FieldDefinition {
    std::string Name;
    TypeReference Type;
    std::vector<FieldDefinition> Arguments;
    std::vector<std::string> Directives;
};

/// A named type of the schema, or one `extend` of it.
struct TypeDefinition {
    enum class Kind { Scalar, Enum, Object, Input, Union };

    Kind Is;
    std::string Name;
    bool IsExtension = false;
    std::vector<FieldDefinition> Fields;
    /// The values of an enumeration, or the types of a union.
    std::vector<std::string> Members;
};

/// Reads a document of one operation. Named fragments and directives, which the client never sends, are refused.
Operation ParseOperation(std::string_view text);

std::vector<TypeDefinition> ParseTypes(std::string_view text);

} // namespace Trelk::Sandbox::GraphQL
