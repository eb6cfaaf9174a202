#include "Classes/Manager/DataManager.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Stops.h"

#include <cerrno>
#include <sys/mount.h>

namespace {

namespace fs = std::filesystem;
using namespace Stops;

/// A good saved game, then a writable folder that takes nothing for a while.
class UnwritableFolderTest : public GameTest {
protected:
    fs::path folder() { return stage.host().options.data; }

    void SetUp() override
    {
        stage.enterRoom();
        completed({OPENING_SEEN, DOOR_UNLOCKED});
        holding({ITEM_BANK});
        _good = filesIn(folder());
    }

    /// Plays on by touch while nothing can be saved: an item is found, and the menu opened and closed.
    void playOn()
    {
        stage.settle();
        holding({ITEM_KEY});
        press("itemList/menu");
        press("MenuLayer.csb/close");
        stage.wait(0.5);
        EXPECT_THAT(stage.bar(), Contains(ITEM_KEY));
        EXPECT_EQ(topView(), "HomeLayer");
    }

    /// The game said why, kept the good save whole, and saves all it has once the folder takes files again.
    void expectGoodSaveKeptAndLaterSaved(const std::string& reason)
    {
        EXPECT_THAT(stage.errors(),
                    Contains(testing::AllOf(testing::HasSubstr("cannot save"), testing::HasSubstr(".csv"),
                                            testing::HasSubstr(reason))));
        EXPECT_EQ(filesIn(folder()), _good);
        complete(DOOR_OPENED);
        stage.restart();
        EXPECT_TRUE(isGot(ITEM_KEY));
        EXPECT_TRUE(isComplete(DOOR_OPENED));
        EXPECT_TRUE(isGot(ITEM_BANK));
    }

    Files _good;
};

/// Makes the folder read-only for as long as it lives, by mounting it again over itself.
class ReadOnly {
public:
    explicit ReadOnly(const fs::path& folder)
        : _folder(folder)
    {
        _mounted = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (_mounted && ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            _mounted = (::umount(folder.c_str()), false);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly()
    {
        if (_mounted)
            ::umount(_folder.c_str());
    }
    bool works() const { return _mounted; }

private:
    fs::path _folder;
    bool _mounted = false;
};

} // namespace

TEST_F(UnwritableFolderTest, AFullDiskIsReportedAndPlayedThroughWithTheGoodSaveKept)
{
    {
        const Engine::Disk::Interceptor full([](Engine::Disk::Operation operation, const fs::path&) {
            return operation == Engine::Disk::Operation::Remove ? 0 : ENOSPC;
        });
        playOn();
    }
    expectGoodSaveKeptAndLaterSaved("No space left on device");
}

TEST_F(UnwritableFolderTest, AFolderThatCannotBeWrittenIsReportedAndPlayedThroughWithTheGoodSaveKept)
{
    {
        const ReadOnly readOnly(folder());
        if (!readOnly.works())
            GTEST_SKIP() << "this machine lets no folder be mounted read-only";
        playOn();
    }
    expectGoodSaveKeptAndLaterSaved("Read-only file system");
}

TEST_F(UnwritableFolderTest, AMissingFolderIsMadeAgainAtTheNextSave)
{
    fs::remove_all(folder());
    playOn();
    EXPECT_THAT(stage.errors(), IsEmpty());
    stage.restart();
    EXPECT_TRUE(isGot(ITEM_KEY));
    EXPECT_TRUE(isGot(ITEM_BANK));
    EXPECT_TRUE(isComplete(DOOR_UNLOCKED));

    // And at a launch: a first start in a folder that is not there yet.
    stage.quit();
    fs::remove_all(folder());
    stage.restart();
    EXPECT_FALSE(isGot(ITEM_BANK));
    stage.enterRoom();
    playOn();
    stage.restart();
    EXPECT_TRUE(isGot(ITEM_KEY));
    EXPECT_THAT(stage.errors(), IsEmpty());
}

TEST_F(UnwritableFolderTest, AFolderInTheWayOfAFileStartsAFreshGameAndSaysSo)
{
    // Neither readable nor writable as a folder: a file stands where it should be.
    stage.quit();
    fs::remove_all(folder());
    writeFile(folder(), "not a folder");
    stage.restart();
    EXPECT_FALSE(isGot(ITEM_BANK));
    stage.enterRoom();
    playOn();
    EXPECT_THAT(stage.errors(), Contains(testing::HasSubstr("Not a directory")));
    EXPECT_EQ(Engine::Disk::read(folder()), "not a folder");
    stage.quit();
    fs::remove(folder());
    fs::create_directory(folder());
}
