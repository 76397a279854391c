/*
 * Builds the table of types from the schema's text, checks operations against it and derives
 * selections from directives. Construction goes in a fixed order: the types are entered, the
 * extensions merged in, and only then are the fields indexed by pointer. Validation first measures
 * an operation, then walks selections and types side by side, counting costly fields and noting
 * the variables it meets. Failures are raised as `InvalidDocument`, whether the schema or an
 * operation is at fault.
 */
#include "sandbox/graphql/Schema.h"

namespace Trelk::Sandbox::GraphQL {
namespace {

using enum TypeDefinition::Kind;

// The message is built only on failure, but its arguments are evaluated either way, so they must
// be valid even when the check holds.
template <class... Args>
void Check(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (!holds) {
        throw InvalidDocument(fmt::vformat(format, fmt::make_format_args(args...)));
    }
}

/// Far beyond what the game asks for (at most about 260 fields, seven deep, no aliases), and small enough that no
/// operation can hold the server for long.
constexpr int MaxFields = 5000;
// Counts fields only. The parser has a limit of its own, which fragments and literals count
// towards as well.
constexpr int MaxDepth = 12;
constexpr int MaxAliases = 100;
/// Fields marked @scans, whose cost grows with the number of players: more than the game asks for at once.
constexpr int MaxScans = 10;

/// Counts the fields of an operation, so that one too large is refused before any of it is looked at.
class Measure {
public:
    void Add(const std::vector<Selection>& selections, int depth) {
        for (const auto& selection : selections) {
            if (selection.Name.empty()) {
                // A fragment adds no level to the answer, so the depth stays: in `{ a { ... { b }
                // } }`, a is at depth 1 and b at 2.
                Add(selection.Children, depth);
                continue;
            }
            Check(++_fields <= MaxFields, "The operation has more than {} fields", MaxFields);
            // The parser copies the name into the alias when none is written, so only a differing
            // alias reaches the counter.
            Check(selection.Alias == selection.Name || ++_aliases <= MaxAliases,
                  "The operation has more than {} aliases", MaxAliases);
            Check(depth <= MaxDepth, "The operation nests fields more than {} deep", MaxDepth);
            Add(selection.Children, depth + 1);
        }
    }

private:
    int _fields = 0;
    int _aliases = 0;
};

// A variable may promise more than its place asks, not less: `Int!` may stand for `Int`, and
// `[Int!]` for `[Int]`, but not the reverse. Lists must match level by level, so an `Int` variable
// is refused for `[Int]`, although a literal 5 would be wrapped by the executor.
bool IsAssignable(const TypeReference& variable, const TypeReference& place) {
    if ((place.IsRequired && !variable.IsRequired) || bool(place.Item) != bool(variable.Item)) {
        return false;
    }
    return place.Item ? IsAssignable(*variable.Item, *place.Item) : variable.Name == place.Name;
}

/// Checks one operation. The values of arguments are checked when they are read, by the executor.
class Validator {
public:
    Validator(const Schema& schema, const Operation& operation) : _schema(schema), _operation(operation) {}

    void Run() {
        Measure().Add(_operation.Selections, 1);
        CheckSelections(_operation.Selections, _schema.Type(_operation.IsMutation ? "Mutation" : "Query"));
        // Has to follow the walk over the selections, which fills `_usedVariables`.
        for (const auto& [name, type] : _operation.Variables) {
            Check(_usedVariables.contains(name), "Variable ${} is never used", name);
        }
    }

private:
    void CheckSelections(const std::vector<Selection>& selections, const TypeDefinition& type) {
        for (const auto& selection : selections) {
            if (selection.Name.empty()) {
                CheckFragment(selection, type);
            } else if (selection.Name != "__typename") {
                CheckField(selection, _schema.Field(type.Name, selection.Name));
            }
        }
    }

    void CheckFragment(const Selection& fragment, const TypeDefinition& type) {
        const auto& name = fragment.TypeCondition.empty() ? type.Name : fragment.TypeCondition;
        // A union admits itself and its members. An object type has no members, so inside it a
        // fragment can only name that same type.
        Check(name == type.Name || std::ranges::count(type.Members, name) > 0, "A {} is never a {}", type.Name, name);
        CheckSelections(fragment.Children, _schema.Type(name));
    }

    void CheckField(const Selection& selection, const FieldDefinition& field) {
        Check(std::ranges::count(field.Directives, "scans") == 0 || ++_scans <= MaxScans,
              "The operation asks for more than {} fields that list or look through many players", MaxScans);
        CheckMembers(selection.Arguments, field.Arguments, field.Name);
        const auto& type = _schema.Type(field.Type.Name);
        const bool hasFields = type.Is == Object || type.Is == Union;
        // Holds in two of four cases: a type with fields and a selection, or one without fields
        // and no selection.
        Check(hasFields != selection.Children.empty(), "Field \"{}\" {} a selection of subfields", field.Name,
              hasFields ? "needs" : "cannot have");
        CheckSelections(selection.Children, type);
    }

    // Works with `CheckVariablesIn` in mutual recursion, for arguments and for nested input
    // objects. A required member only has to be present here; whether its value is null is found
    // out by the executor.
    void CheckMembers(const std::vector<Literal>& given, const std::vector<FieldDefinition>& declared,
                      const std::string& owner) {
        for (const auto& member : given) {
            const auto* definition = FindField(declared, member.Key);
            Check(definition != nullptr, "\"{}\" takes no \"{}\"", owner, member.Key);
            CheckVariablesIn(member, definition->Type);
        }
        for (const auto& definition : declared) {
            Check(!definition.Type.IsRequired || std::ranges::count(given, definition.Name, &Literal::Key) > 0,
                  "\"{}\" needs \"{}\"", owner, definition.Name);
        }
    }

    void CheckVariablesIn(const Literal& value, const TypeReference& type) {
        if (value.Is == Literal::Kind::Variable) {
            const auto variable = _operation.Variables.find(value.Text);
            Check(variable != _operation.Variables.end(), "Variable ${} is not declared", value.Text);
            Check(IsAssignable(variable->second, type), "Variable ${} of type {} stands where {} is expected",
                  value.Text, variable->second.ToString(), type.ToString());
            _usedVariables.insert(value.Text);
        } else if (value.Is == Literal::Kind::Object) {
            // `Name` is the type inside all brackets, so a lone object given for a list is checked
            // too. A scalar declares no fields and so refuses any member.
            CheckMembers(value.Items, _schema.Type(type.Name).Fields, type.Name);
        } else {
            // Numbers, strings and words have no items and pass through. A list given where none
            // is declared has its items checked against the type itself, and is refused by the
            // executor.
            for (const auto& item : value.Items) {
                CheckVariablesIn(item, type.Item ? *type.Item : type);
            }
        }
    }

    const Schema& _schema;
    const Operation& _operation;
    std::set<std::string> _usedVariables;
    int _scans = 0;
};

} // namespace

// The pointer leads into `fields` and is valid only until that vector changes.
const FieldDefinition* FindField(const std::vector<FieldDefinition>& fields, std::string_view name) {
    for (const auto& field : fields) {
        if (field.Name == name) {
            return &field;
        }
    }
    return nullptr;
}

Schema::Schema(std::string_view text) {
    // The built-in scalars are ordinary definitions, so a text that defines one again is refused.
    // The last space keeps `ID` apart from the first word of the text.
    auto definitions =
        ParseTypes("scalar Int scalar Float scalar String scalar Boolean scalar ID " + std::string(text));
    for (const auto& type : definitions) {
        Check(type.IsExtension || _types.emplace(type.Name, type).second, "Type {} is defined twice", type.Name);
    }
    // A second pass, so that an extension may stand before the type it extends.
    for (const auto& type : definitions) {
        if (type.IsExtension) {
            Extend(type);
        }
    }
    // Pointers to fields are taken only after the extensions are in, as adding a field can move
    // the others of its type. The map itself does not move its types.
    for (const auto& [name, type] : _types) {
        for (const auto& field : type.Fields) {
            Check(_types.contains(field.Type.Name), "{}.{} has the unknown type {}", name, field.Name, field.Type.Name);
            _fields.emplace(FieldKey(name, field.Name), &field);
        }
    }
}

void Schema::Extend(const TypeDefinition& extension) {
    Check(_types.contains(extension.Name), "The unknown type {} is extended", extension.Name);
    auto& type = _types.at(extension.Name);
    for (const auto& field : extension.Fields) {
        // Fields are added one by one, so this also finds a name repeated within the extension.
        Check(FindField(type.Fields, field.Name) == nullptr, "{}.{} is defined twice", type.Name, field.Name);
        type.Fields.push_back(field);
    }
    type.Members.insert(type.Members.end(), extension.Members.begin(), extension.Members.end());
}

const TypeDefinition& Schema::Type(const std::string& name) const {
    const auto found = _types.find(name);
    Check(found != _types.end(), "Unknown type \"{}\"", name);
    return found->second;
}

const FieldDefinition& Schema::Field(const std::string& type, const std::string& name) const {
    const auto found = _fields.find(FieldKey(type, name));
    Check(found != _fields.end(), "Cannot query field \"{}\" on type \"{}\"", name, type);
    return *found->second;
}

// The parser allows no dot in a name, so two different pairs cannot share a key.
std::string Schema::FieldKey(std::string_view type, std::string_view name) {
    return fmt::format("{}.{}", type, name);
}

void Schema::Validate(const Operation& operation) const {
    Validator(*this, operation).Run();
}

std::vector<Selection> Schema::SelectMarked(const std::string& type, const std::string& directive) const {
    std::vector<Selection> selections;
    for (const auto& field : Type(type).Fields) {
        if (std::ranges::count(field.Directives, directive) > 0) {
            selections.push_back(SelectWhole(field));
        }
    }
    return selections;
}

// Ends at types without fields, so a marked field must not lead back to a type that contains it.
// No arguments are filled in, so no field below may require one.
Selection Schema::SelectWhole(const FieldDefinition& field) const {
    Selection selection{.Name = field.Name, .Alias = field.Name};
    for (const auto& child : Type(field.Type.Name).Fields) {
        selection.Children.push_back(SelectWhole(child));
    }
    return selection;
}

} // namespace Trelk::Sandbox::GraphQL
