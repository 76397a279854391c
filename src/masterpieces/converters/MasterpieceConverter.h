#pragma once

#include "masterpieces/converters/ItemConverter.h"
#include "masterpieces/dtos/MasterpieceDTO.h"
#include "masterpieces/models/MasterpieceModel.h"
#include "masterpieces/models/MasterpiecePredictionModel.h"

namespace Trelk::Core::inline Converter {

/// Reads how far one resource of a build has come.
class MasterpieceResourceProgressConverter
    : public IConverter<MasterpieceResourceProgressDTO, std::shared_ptr<MasterpieceResourceProgressModel>> {
public:
    std::shared_ptr<MasterpieceResourceProgressModel>
    Convert(const MasterpieceResourceProgressDTO& record) const override;
};

/// Reads a player's row.
class MasterpieceLeaderboardConverter
    : public IConverter<MasterpieceLeaderboardDTO, std::shared_ptr<MasterpieceLeaderboardModel>> {
public:
    std::shared_ptr<MasterpieceLeaderboardModel> Convert(const MasterpieceLeaderboardDTO& record) const override;
};

/// Reads a squad and its members.
class SquadConverter : public IConverter<SquadDTO, std::shared_ptr<SquadModel>> {
public:
    std::shared_ptr<SquadModel> Convert(const SquadDTO& record) const override;
};

/// Reads a squad's row.
class MasterpieceSquadLeaderboardEntryConverter
    : public IConverter<SquadLeaderboardEntryDTO, std::shared_ptr<SquadLeaderboardEntryModel>> {
public:
    std::shared_ptr<SquadLeaderboardEntryModel> Convert(const SquadLeaderboardEntryDTO& record) const override;

private:
    SquadConverter _squads;
};

/// Reads a reward stage's two columns.
class MasterpieceRewardStageConverter
    : public IConverter<MasterpieceRewardStageDTO, std::shared_ptr<MasterpieceRewardStageModel>> {
public:
    explicit MasterpieceRewardStageConverter(const ItemConverter& items) : _items(items) {}

    std::shared_ptr<MasterpieceRewardStageModel> Convert(const MasterpieceRewardStageDTO& record) const override;

private:
    const ItemConverter& _items;
};

/// Reads a whole masterpiece but for the player's own contribution. Raises when a required list is missing.
class MasterpieceConverter : public IConverter<MasterpieceDTO, std::shared_ptr<MasterpieceModel>> {
public:
    explicit MasterpieceConverter(const ItemConverter& items) : _stages(items), _tiers(items) {}

    std::shared_ptr<MasterpieceModel> Convert(const MasterpieceDTO& record) const override;

private:
    MasterpieceResourceProgressConverter _resources;
    MasterpieceLeaderboardConverter _players;
    MasterpieceSquadLeaderboardEntryConverter _squads;
    MasterpieceRewardStageConverter _stages;
    LeaderboardRewardConverter _tiers;
};

/// Reads the player's own standing. Raises when the list of given resources is missing.
class MasterpieceContributionConverter
    : public IConverter<MasterpieceContributionDTO, std::shared_ptr<MasterpieceContributionModel>> {
public:
    std::shared_ptr<MasterpieceContributionModel> Convert(const MasterpieceContributionDTO& record) const override;
};

/// Reads the forecast of a contribution.
class MasterpiecePredictionConverter
    : public IConverter<MasterpiecePredictionDTO, std::shared_ptr<MasterpiecePredictionModel>> {
public:
    std::shared_ptr<MasterpiecePredictionModel> Convert(const MasterpiecePredictionDTO& record) const override;
};

} // namespace Trelk::Core::inline Converter
