#pragma once

#include "sandbox/graphql/Syntax.h"

#include <unordered_map>

namespace Trelk::Sandbox::GraphQL {

/// All `.graphql` files of the sandbox, joined by the build.
std::string_view SchemaText();

/// The types of the API with their extensions merged in.
class Schema {
public:
    explicit Schema(std::string_view text);
    /// It points into itself.
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    const TypeDefinition& Type(const std::string& name) const;
    const FieldDefinition& Field(const std::string& type, const std::string& name) const;

    /// Raises `InvalidDocument` unless every field, argument and variable of the operation fits.
    void Validate(const Operation& operation) const;

    /// Selects, down to their last scalar, the fields of a type that carry a directive.
    std::vector<Selection> SelectMarked(const std::string& type, const std::string& directive) const;

private:
    void Extend(const TypeDefinition& extension);
    Selection SelectWhole(const FieldDefinition& field) const;
    static std::string FieldKey(std::string_view type, std::string_view name);

    std::map<std::string, TypeDefinition> _types;
    /// Every field of every type, by "Type.name".
    std::unordered_map<std::string, const FieldDefinition*> _fields;
};

/// The definition of that name, or null.
const FieldDefinition* FindField(const std::vector<FieldDefinition>& fields, std::string_view name);

} // namespace Trelk::Sandbox::GraphQL
