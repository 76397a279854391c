#pragma once

#include "ui/views/lists/ReactiveListView.h"

// The views of probes/NameList.qml, for the tests and the benchmark of lists. One source of each includes this.
namespace Trelk::Testing {

class NameRow : public Component {
public:
    Child<Text> Name{this, "name"};
};

class NameList : public Core::ReactiveListView<std::string, NameRow> {
    /// An empty name gets no row, and "!" one that cannot be made.
    Ref<NameRow> CreateRow(const std::string& name) override {
        if (name.empty()) {
            return {};
        }
        if (name == "!") {
            throw std::invalid_argument("This row cannot be made");
        }
        const auto row = Instantiate<NameRow>(Template("probes/NameRow"), RowParent());
        row->Name.SetText(name);
        return row;
    }
};

HALVORA_COMPONENT(NameRow);
HALVORA_COMPONENT(NameList);

} // namespace Trelk::Testing
