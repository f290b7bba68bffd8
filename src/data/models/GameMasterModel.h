// The game master: texts, tuning, stages and their layouts, skins, tutorials, races, notifications and
// partner links.
#pragma once

#include "data/models/MasterModel.h"
#include "data/tables/game/AbTestDAO.h"
#include "data/tables/game/FingerTutorialDAO.h"
#include "data/tables/game/FingerTutorialStepDAO.h"
#include "data/tables/game/GdprPartnerLinkDAO.h"
#include "data/tables/game/NpcNameDAO.h"
#include "data/tables/game/ParameterDAO.h"
#include "data/tables/game/PushDAO.h"
#include "data/tables/game/RaceDAO.h"
#include "data/tables/game/RaceNpcDAO.h"
#include "data/tables/game/SdkIdsDAO.h"
#include "data/tables/game/SkinDAO.h"
#include "data/tables/game/SkinPieceDAO.h"
#include "data/tables/game/StageClearGiftSkinDAO.h"
#include "data/tables/game/StageClearWordDAO.h"
#include "data/tables/game/StageContentDAO.h"
#include "data/tables/game/StageDAO.h"
#include "data/tables/game/StageMaterialChangeSetDAO.h"
#include "data/tables/game/StageOrderDAO.h"
#include "data/tables/game/StagePositionDAO.h"
#include "data/tables/game/StagePositionRowDAO.h"
#include "data/tables/game/StageSpecialDAO.h"
#include "data/tables/game/StageSpecialOrderDAO.h"
#include "data/tables/game/TenjinEventDAO.h"
#include "data/tables/game/WordDAO.h"

namespace data
{

// Owns its tables as plain members and leaves the work on them to MasterModel, which reaches them
// only through Tables(). A new table needs both a member and an entry in that list; with the
// member alone it compiles, but its cache is not loaded, staged or saved with the others.
class GameMasterModel : public MasterModel
{
public:
    // Each table holds its own cache, filled from the database by Record2Cache or from a document
    // by Stage and then Commit.
    game::WordDAO Word;
    game::ParameterDAO Parameter;
    game::AbTestDAO AbTest;
    game::SdkIdsDAO SdkIds;
    game::TenjinEventDAO TenjinEvent;
    game::PushDAO Push;
    game::StageDAO Stage;
    game::StageOrderDAO StageOrder;
    game::StageSpecialDAO StageSpecial;
    game::StageSpecialOrderDAO StageSpecialOrder;
    game::StagePositionDAO StagePosition;
    game::StagePositionRowDAO StagePositionRow;
    game::StageMaterialChangeSetDAO StageMaterialChangeSet;
    game::StageContentDAO StageContent;
    game::StageClearWordDAO StageClearWord;
    game::SkinDAO Skin;
    game::SkinPieceDAO SkinPiece;
    game::StageClearGiftSkinDAO StageClearGiftSkin;
    game::FingerTutorialDAO FingerTutorial;
    game::FingerTutorialStepDAO FingerTutorialStep;
    game::RaceDAO Race;
    game::RaceNpcDAO RaceNpc;
    game::NpcNameDAO NpcName;
    game::GdprPartnerLinkDAO GdprPartnerLink;

    // The same value that DBModel passes when it builds the download address for this model.
    MasterType _masterType() const override { return MasterType::Game; }
    // Builds a new vector on each call, but the pointers lead to the members of this object. They
    // are valid only while the model lives, and callers must not delete them.
    std::vector<MasterTable*> Tables() override
    {
        // The order matches the members above. It decides which table is reported first when a
        // document is refused, and which tables are already stored when SaveAllCache stops at a
        // failure.
        return {&Word,
                &Parameter,
                &AbTest,
                &SdkIds,
                &TenjinEvent,
                &Push,
                &Stage,
                &StageOrder,
                &StageSpecial,
                &StageSpecialOrder,
                &StagePosition,
                &StagePositionRow,
                &StageMaterialChangeSet,
                &StageContent,
                &StageClearWord,
                &Skin,
                &SkinPiece,
                &StageClearGiftSkin,
                &FingerTutorial,
                &FingerTutorialStep,
                &Race,
                &RaceNpc,
                &NpcName,
                &GdprPartnerLink};
    }
};

} // namespace data
