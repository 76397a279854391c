#pragma once

#include "backend/clients/IGraphQLClient.h"

#include <deque>

namespace Trelk::Testing {

/// A backend that gives the answers that a test has lined up, and remembers how it was asked.
class ScriptedGraphQL : public Core::IGraphQLClient {
public:
    void Answer(std::string_view data) { _answers.push_back(Json::Parse(data)); }

    /// With no answer left, the query yields no data.
    Task<std::optional<Json>> ExecuteQuery(std::string query, Json variables, bool) override {
        Queries.push_back(std::move(query));
        Variables.push_back(std::move(variables));
        std::optional<Json> answer;
        if (!_answers.empty()) {
            answer = _answers.front();
            _answers.pop_front();
        }
        return FromResult(answer);
    }

    Task<std::optional<Json>> ExecuteQueryResilient(std::string query, Json variables, bool authenticated) override {
        ++ResilientQueries;
        return ExecuteQuery(std::move(query), std::move(variables), authenticated);
    }

    void AddHeader(Header) override {}
    void RemoveHeader(const std::string&) override {}
    void ClearHeaders() override {}
    void EnableMaintenancePopup(bool) override {}

    std::vector<std::string> Queries;
    std::vector<Json> Variables;
    int ResilientQueries = 0;

private:
    std::deque<Json> _answers;
};

} // namespace Trelk::Testing
