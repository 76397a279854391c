/*
 * Answers an operation by walking its selections and the JSON values together. Selections on one
 * type are merged into a plan, whose fields are read from the parent value or computed by a
 * resolver, checked against their declared types and, where they have fields of their own, walked
 * in turn. The plans hang below the root field of one run and point into the operation and the
 * schema, so both must outlive it. Literals and variables are coerced to their declared types
 * before a resolver sees them.
 */
#include "sandbox/graphql/Executor.h"

#include "sandbox/core/Feature.h"
#include "sandbox/graphql/Schema.h"

#include <unordered_map>

namespace Trelk::Sandbox::GraphQL {
namespace {

using enum TypeDefinition::Kind;
using Selections = std::vector<const Selection*>;

bool IsWhole(const Json& value, double limit) {
    return value.IsNumber() && std::abs(value.AsDouble()) <= limit && value.AsDouble() == std::trunc(value.AsDouble());
}

// Serves inputs and resolved values alike. Null fits nothing, which is how a required scalar
// refuses it. Scalars without a rule of their own, such as `Url`, must be strings.
bool Fits(const Json& value, const TypeDefinition& type) {
    if (type.Is == Enum) {
        return value.IsString() && std::ranges::count(type.Members, value.AsString()) > 0;
    }
    if (type.Name == "Int") {
        return IsWhole(value, std::numeric_limits<int>::max());
    }
    if (type.Name == "Float" || type.Name == "BigInt") {
        return value.IsNumber() && std::isfinite(value.AsDouble());
    }
    if (type.Name == "Boolean") {
        return value.IsBool();
    }
    return value.IsString() || (type.Name == "ID" && IsWhole(value, 0x1p53));
}

struct PlannedField;

/// The fields to answer for one type of value, in the order of the answer.
struct Plan {
    std::vector<PlannedField> Fields;
    /// Where each name of the answer is in `Fields`.
    std::unordered_map<std::string_view, size_t> ByAlias;
};

/// A selected field, merged with its repetitions.
struct PlannedField {
    const Selection* First;
    Selections Children;
    /// Both are null for `__typename`; the second also for a field that its parent holds.
    const FieldDefinition* Definition = nullptr;
    const Registry::Resolver* Resolve = nullptr;
    const TypeDefinition* Type = nullptr;
    /// By the concrete type of the value. Made once, however long the list that needs it.
    std::map<const TypeDefinition*, Plan> Plans;
};

class Executor {
public:
    Executor(const Context& context, const Json& variables)
        : _context(context), _schema(context.Features().Schema()), _variables(variables) {}

    // The root is no selected field: it only lends `SelectFrom` a place for children and plans,
    // which is all that method reads from its owner.
    Json Run(const std::vector<Selection>& selections, const std::string& type, const Json& value) const {
        PlannedField root;
        AddChildren(root, selections);
        return SelectFrom(value, _schema.Type(type), root);
    }

    /// Checks an input against its type; a lone value where a list is expected becomes a list of one.
    Json Coerce(const Json& value, const TypeReference& type, const std::string& name) const {
        if (value.IsNull() && !type.IsRequired) {
            return {};
        }
        if (type.Item && !value.IsNull()) {
            // The recursion wraps once per missing level: 5 for `[[Int]]` first becomes [5], then
            // its item 5 becomes [5] in turn, giving [[5]].
            auto items = value.IsArray() ? value : Json::Array({value});
            for (auto& item : items.Items()) {
                item = Coerce(item, *type.Item, name);
            }
            return items;
        }
        const auto& definition = _schema.Type(type.Name);
        if (definition.Is == Input && value.IsObject()) {
            return CoerceMembers(value, definition.Fields);
        }
        if ((definition.Is != Scalar && definition.Is != Enum) || !Fits(value, definition)) {
            throw InvalidDocument(fmt::format("\"{}\" is not a valid {}", name, type.ToString()));
        }
        return value;
    }

private:
    // Treats arguments and input objects alike. Once unknown names are refused, the declared
    // fields drive the loop, so the result has exactly the declared names.
    Json CoerceMembers(const Json& object, const std::vector<FieldDefinition>& fields) const {
        for (const auto& member : object.Members()) {
            if (FindField(fields, member.Key) == nullptr) {
                throw InvalidDocument(fmt::format("Unknown input field \"{}\"", member.Key));
            }
        }
        auto result = Json::Object();
        for (const auto& field : fields) {
            result[field.Name] = Coerce(object.Get(field.Name), field.Type, field.Name);
        }
        return result;
    }

    Json Evaluate(const Literal& literal) const {
        switch (literal.Is) {
        case Literal::Kind::Variable:
            return _variables.Get(literal.Text);
        case Literal::Kind::Object:
            return EvaluateMembers(literal.Items);
        case Literal::Kind::List: {
            auto list = Json::Array();
            for (const auto& item : literal.Items) {
                list.Add(Evaluate(item));
            }
            return list;
        }
        case Literal::Kind::Word:
            // `true`, `false` and `null` are JSON and become its values; the name of an
            // enumeration value is not, and stays a string.
            return Json::TryParse(literal.Text).value_or(literal.Text);
        default:
            return Json::Parse(literal.Text);
        }
    }

    Json EvaluateMembers(const std::vector<Literal>& members) const {
        auto object = Json::Object();
        for (const auto& member : members) {
            object[member.Key] = Evaluate(member);
        }
        return object;
    }

    static void AddChildren(PlannedField& field, const std::vector<Selection>& children) {
        for (const auto& child : children) {
            field.Children.push_back(&child);
        }
    }

    void AddToPlan(const Selection& selection, const TypeDefinition& type, Plan& plan) const {
        if (selection.Name.empty()) {
            // `type` is the concrete type here, so a fragment on the union itself would not match
            // by name, though it applies to each of its members.
            if (selection.TypeCondition.empty() || selection.TypeCondition == type.Name ||
                _schema.Type(selection.TypeCondition).Is == Union) {
                for (const auto& child : selection.Children) {
                    AddToPlan(child, type, plan);
                }
            }
            return;
        }
        // A repeated alias keeps its first place: `a { x } a { y }` makes one field `a` with the
        // children x and y. Positions are stored, not pointers, because `Fields` may move its
        // elements as it grows.
        const auto [position, isNew] = plan.ByAlias.try_emplace(selection.Alias, plan.Fields.size());
        if (isNew) {
            auto& field = plan.Fields.emplace_back(&selection);
            if (selection.Name != "__typename") {
                field.Definition = &_schema.Field(type.Name, selection.Name);
                field.Resolve = _context.Features().FindResolver(type.Name, selection.Name);
                field.Type = &_schema.Type(field.Definition->Type.Name);
            }
        }
        auto& field = plan.Fields[position->second];
        if (field.First->Name != selection.Name) {
            throw InvalidDocument(fmt::format("\"{}\" names two different fields", selection.Alias));
        }
        // Repetitions are merged before any field of the plan is resolved, so the children are
        // complete when a nested plan is made from them.
        AddChildren(field, selection.Children);
    }

    Json SelectFrom(const Json& value, const TypeDefinition& type, PlannedField& owner) const {
        // A union can need one plan per member. The address serves as key because the schema hands
        // out references to its own definitions.
        const auto [found, isNew] = owner.Plans.try_emplace(&type);
        auto& plan = found->second;
        if (isNew) {
            for (const auto* selection : owner.Children) {
                AddToPlan(*selection, type, plan);
            }
        }
        auto result = Json::Object();
        result.Members().reserve(plan.Fields.size());
        for (auto& field : plan.Fields) {
            // The plan holds an alias once, so appending cannot repeat a key. Only `__typename`
            // has no definition.
            result.Members().push_back({field.First->Alias, field.Definition ? Resolve(value, field) : type.Name});
        }
        return result;
    }

    Json Resolve(const Json& parent, PlannedField& field) const {
        const auto& definition = *field.Definition;
        if (field.Resolve == nullptr) {
            return Complete(parent.Get(definition.Name), definition.Type, field);
        }
        const Call call(_context, parent, CoerceMembers(EvaluateMembers(field.First->Arguments), definition.Arguments));
        return Complete((*field.Resolve)(call), definition.Type, field);
    }

    // Checks a value on its way out, one list level per call. Unlike `Coerce` it does not wrap a
    // lone value, and a null for a required type falls through to the error below.
    Json Complete(const Json& value, const TypeReference& type, PlannedField& field) const {
        if (value.IsNull() && !type.IsRequired) {
            return {};
        }
        if (type.Item && value.IsArray()) {
            auto list = Json::Array();
            list.Items().reserve(value.Size());
            for (const auto& item : value.Items()) {
                list.Add(Complete(item, *type.Item, field));
            }
            return list;
        }
        const auto& definition = *field.Type;
        const bool hasFields = definition.Is == Object || definition.Is == Union;
        // A list type that gets here came without an array. The value is the server's own, so the
        // error is no `InvalidDocument`.
        if (type.Item || (hasFields ? !value.IsObject() : !Fits(value, definition))) {
            throw std::logic_error(fmt::format("\"{}\" resolved to {}, which is no {}", field.First->Name,
                                               value.ToString(), type.ToString()));
        }
        if (hasFields) {
            return SelectFrom(
                value, definition.Is == Union ? _schema.Type(value.At("__typename").AsString()) : definition, field);
        }
        if (definition.Name == "Url") {
            return _context.Url(value.AsString());
        }
        return definition.Name == "ID" ? Json(value.AsString()) : value;
    }

    const Context& _context;
    const Schema& _schema;
    const Json& _variables;
};

} // namespace

// Nothing is resolved until the operation and its declared variables are checked, so a mutation
// has no effect when one of those checks fails.
Json Execute(const Context& context, const Operation& operation, const Json& variables) {
    context.Features().Schema().Validate(operation);
    const Executor executor(context, variables);
    for (const auto& [name, type] : operation.Variables) {
        // Called for its error only: the result is dropped, and the value as sent is coerced again
        // at each argument that uses it.
        executor.Coerce(variables.Get(name), type, "$" + name);
    }
    return executor.Run(operation.Selections, operation.IsMutation ? "Mutation" : "Query", Json::Object());
}

Json ResolveMarked(const Context& context, const std::string& type, const Json& value, const std::string& directive) {
    // The executor refers to the temporary variables, which live to the end of this expression, so
    // the run has to stay within it. The selections come from the schema and need no validation.
    return Executor(context, Json()).Run(context.Features().Schema().SelectMarked(type, directive), type, value);
}

} // namespace Trelk::Sandbox::GraphQL
