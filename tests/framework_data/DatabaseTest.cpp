/*
 * Tests the record list and cursor of Database on small lists built in memory. The cursor starts
 * on the first record; GetNext, GetPrev and GoToIndex move it and stop at the ends, while adding,
 * removing and clearing also reposition it. Reads by index return an optional and stay silent, and
 * refused writes are seen through the captured log.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Api.h"
#include "game/framework/Database.h"

namespace {

struct Mission {
    std::string key;
    int DesiredCnt = 0;
    // Lets whole records, and the vectors and optionals that hold them, be compared, often with
    // the default Mission{}.
    bool operator==(const Mission&) const = default;
};
class MissionsDB : public Velkor::Database<Mission> {};

class DatabaseTest : public testing::Test {
protected:
    static MissionsDB Make(std::initializer_list<const char*> keys) {
        MissionsDB db;
        int count = 1;
        // Counts run from 1, so a record made here never equals Mission{}. The records go straight
        // into the list, and the cursor stays on the first.
        for (const char* key : keys) db.GetElements().push_back({key, count++});
        return db;
    }
    // value() throws when there is no current record, so a lost cursor fails the test.
    static std::string CurrentKey(MissionsDB& db) { return db.GetCurrent().value().key; }

    engine::Engine engine_;
    engine::LogCapture log_;
};

TEST_F(DatabaseTest, CursorStopsAtBothEndsAndGoToIndexClamps) {
    MissionsDB db = Make({"a", "b", "c"});
    EXPECT_EQ(db.GetPrev().key, "a");  // on the first record already
    EXPECT_EQ(db.GetNext().key, "b");
    EXPECT_EQ(db.GetNext().key, "c");
    EXPECT_EQ(db.GetNext().key, "c");  // on the last record already
    EXPECT_EQ(db.GetPrev().key, "b");

    // Valid indexes are 0 to 2, so -5 lands on 0 and 1000 on 2.
    const std::pair<int, const char*> jumps[] = {
        {-5, "a"}, {1000, "c"}, {1, "b"}, {0, "a"}, {2, "c"}};
    for (const auto& [index, expected] : jumps) {
        db.GoToIndex(index);
        EXPECT_EQ(CurrentKey(db), expected) << "GoToIndex(" << index << ")";
    }
}

TEST_F(DatabaseTest, AddElementAppendsADefaultRecordUnderTheCursor) {
    MissionsDB db = Make({"a", "b"});
    db.AddElement();
    ASSERT_EQ(db.GetElementsCount(), 3);
    // The cursor has moved to index 2, the new record, which is why GetPrev then gives b.
    EXPECT_EQ(db.GetCurrent(), Mission{});
    EXPECT_EQ(db.GetPrev().key, "b");
}

TEST_F(DatabaseTest, ClearDatabaseLeavesOneDefaultRecord) {
    MissionsDB db = Make({"a", "b", "c", "d", "e"});
    // Index 3 no longer exists after the clear, so the cursor has to return to 0.
    db.GoToIndex(3);
    db.ClearDatabase();
    ASSERT_EQ(db.GetElementsCount(), 1);
    EXPECT_EQ(db.GetElements()[0], Mission{});
    EXPECT_EQ(db.GetCurrent(), Mission{});
    EXPECT_EQ(db.GetNext(), Mission{});
}

TEST_F(DatabaseTest, IndexReadGivesNothingOutsideTheList) {
    MissionsDB db = Make({"a", "b", "c"});
    EXPECT_EQ(db[1]->key, "b");
    EXPECT_FALSE(db[-1]);
    EXPECT_FALSE(db[3]);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);  // reading out of range is silent
}

TEST_F(DatabaseTest, IndexWriteReplacesAValidRecord) {
    MissionsDB db = Make({"a", "b", "c"});
    db.SetElementAt(1, Mission{"x", 7});
    EXPECT_EQ(db[1], (Mission{"x", 7}));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

// A bad write must not touch any record, and must say so in the log.
TEST_F(DatabaseTest, BadIndexWriteLogsAndKeepsEveryRecord) {
    // A valid index without a value, then one below the list and one just past it. Each must log
    // the same line exactly once.
    const struct {
        int index;
        std::optional<Mission> value;
    } writes[] = {{1, std::nullopt}, {-1, Mission{"x", 7}}, {3, Mission{"x", 7}}};
    for (const auto& write : writes) {
        SCOPED_TRACE(write.index);
        MissionsDB db = Make({"a", "b", "c"});
        // auto makes a copy here; a reference would compare the list with itself.
        const auto before = db.GetElements();
        log_.Clear();
        db.SetElementAt(write.index, write.value);
        EXPECT_EQ(db.GetElements(), before);
        EXPECT_EQ(log_.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Выход за границы!"});
    }
}

TEST_F(DatabaseTest, RemoveCurrentElementStepsTheCursorBack) {
    MissionsDB db = Make({"a", "b", "c"});
    db.GoToIndex(2);
    db.RemoveCurrentElement();
    ASSERT_EQ(db.GetElementsCount(), 2);
    EXPECT_EQ(CurrentKey(db), "b");

    // On the first record of several, the next record moves up under the cursor.
    db.GoToIndex(0);
    db.RemoveCurrentElement();
    ASSERT_EQ(db.GetElementsCount(), 1);
    EXPECT_EQ(CurrentKey(db), "b");

    // Removing the only record resets the database to one default record.
    db.RemoveCurrentElement();
    ASSERT_EQ(db.GetElementsCount(), 1);
    EXPECT_EQ(db.GetCurrent(), Mission{});
}

TEST_F(DatabaseTest, EmptyDatabaseReadsNothingAndRefusesARandomPick) {
    // No record is made up for an empty list: GetNext and GetPrev return a default value, and
    // removal adds nothing, unlike removal of the only record.
    MissionsDB db;
    EXPECT_EQ(db.GetCurrent(), std::nullopt);
    EXPECT_EQ(db.GetNext(), Mission{});
    EXPECT_EQ(db.GetPrev(), Mission{});
    db.GoToIndex(4);
    db.RemoveCurrentElement();
    EXPECT_EQ(db.GetElementsCount(), 0);
    EXPECT_THROW(db.GetRandomElement(), std::out_of_range);
}

// The game changes a drawn definition in place (a mission's reward), so the pick must be the
// record itself, and every record must be reachable.
TEST_F(DatabaseTest, GetRandomElementReachesEveryRecordWithoutMovingTheCursor) {
    MissionsDB db = Make({"a", "b", "c", "d"});
    db.GoToIndex(2);
    std::set<std::string> seen;
    // If the draws are even, the chance that 200 of them miss one of four records is about 4 in
    // 10^25.
    for (int i = 0; i < 200; ++i) seen.insert(db.GetRandomElement().key);
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(CurrentKey(db), "c");

    Mission& picked = db.GetRandomElement();
    picked.DesiredCnt = 99;
    int changed = 0;
    // One match shows that picked refers to the stored record; a copy would give 0. Make numbers
    // these records 1 to 4, so no 99 is there beforehand.
    for (const Mission& m : db.GetElements()) changed += m.DesiredCnt == 99;
    EXPECT_EQ(changed, 1);
}

}  // namespace
