/*
 * Checks that a template's file exists, has it compiled, and makes nodes from it by taking an
 * Assembly through naming, injection and waking, in that order.
 */
#include "platform/engine/Template.h"

#include "platform/engine/qt/Assembly.h"
#include "platform/engine/qt/Runtime.h"
#include "platform/storage/Files.h"

namespace Trelk {

bool Template::Exists(std::string_view name) {
    try {
        return Files::Exists(Runtime::TemplateFile(name));
    } catch (const FileException&) {
        return false;
    }
}

Task<> Template::Load() const {
    return _inline ? Task<>() : Runtime::Current().Compile(_name);
}

Node Template::Instantiate(Container& services, const Node& parent) const {
    Assembly assembly(*this, services, parent);
    // Renamed before Inject and Wake, so code that runs in them already sees the "(Clone)" name.
    assembly.Root().SetName(assembly.Root().Name() + "(Clone)");
    assembly.Inject();
    assembly.Wake();
    return assembly.Root();
}

Template Template::FromValue(const Value& value) {
    Template result;
    if (const auto* source = value.TryGet<std::shared_ptr<InlineTemplate>>()) {
        // An empty name skips the file check and gives a template that tests false; any other name
        // must have a file.
        result._inline = *source;
    } else if (result._name = value.As<std::string>(); result && !Exists(result._name)) {
        Value::Refuse(fmt::format("a template, but there is no \"{}\"", result._name));
    }
    return result;
}

} // namespace Trelk
