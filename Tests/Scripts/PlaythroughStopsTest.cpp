#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Stops.h"
#include "Tools/Monkey/Playthrough.h"

#include <numeric>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace Stops;

void play(Stage& stage, const Playthrough::Step& piece)
{
    std::ostringstream unused;
    for (const auto& line : piece)
        runScriptLine(stage, line, unused);
}

/// Plays the step that a stop cut short, as a player who remembers it would: what is done already does not happen
/// again, so a command that no longer fits is passed over. Then, if it has not come back, the player starts the game
/// again and comes back to the bed.
void playRest(Stage& stage, const Playthrough::Step& piece)
{
    std::ostringstream unused;
    for (const auto& line : piece) {
        try {
            runScriptLine(stage, line, unused);
        } catch (const StageError&) {
        }
    }
    if (stage.scene() == "GameScene" && stage.views() != std::vector<std::string>{"HomeLayer"})
        play(stage, {"restart", "wait 3.5", "settle", "tap fade", "wait 4.5", "settle"});
}

/// A folder of the machine's memory, where a sync costs nothing: each child makes thousands of file operations.
fs::path quickFolder()
{
    std::error_code absent;
    const fs::path memory = fs::is_directory("/dev/shm", absent) ? "/dev/shm" : fs::temp_directory_path();
    return memory / ("lumbervale-stops-" + std::to_string(getpid()));
}

/// Failures that the test reports from here on.
class NewFailures {
public:
    bool any() const
    {
        const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = _before; part < result.total_part_count(); ++part) {
            if (result.GetTestPartResult(part).failed())
                return true;
        }
        return false;
    }

private:
    int _before = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
};

/// Which of the playthrough's file operations to stop at, counted from 1: by default a fixed sample, all of them
/// with LUMBERVALE_STOPS=all, another number of them, those from N to M with N-M, or one with at:N.
/// LUMBERVALE_STOPS_SHARD=i/m keeps every m-th from the i-th, to share a long run between processes.
std::vector<int> stopsAmong(int operations)
{
    const char* wanted = std::getenv("LUMBERVALE_STOPS");
    std::vector<int> all(operations);
    std::iota(all.begin(), all.end(), 1);
    std::vector<int> chosen;
    if (wanted && std::string(wanted) == "all")
        chosen = all;
    else if (int first = 0, last = 0; wanted && std::sscanf(wanted, "%d-%d", &first, &last) == 2)
        chosen = {all.begin() + std::clamp(first - 1, 0, operations),
                  all.begin() + std::clamp(last, first, operations)};
    else if (wanted && std::string(wanted).starts_with("at:"))
        chosen = {std::atoi(wanted + 3)};
    else
        std::ranges::sample(all, std::back_inserter(chosen), wanted ? std::atoi(wanted) : 8, std::mt19937(7));
    int shard = 0, shards = 1;
    if (const char* share = std::getenv("LUMBERVALE_STOPS_SHARD"))
        std::sscanf(share, "%d/%d", &shard, &shards);
    std::vector<int> kept;
    for (std::size_t index = shard; index < chosen.size(); index += std::max(shards, 1))
        kept.push_back(chosen[index]);
    return kept;
}

/// Launches the game on what the stop in the piece left, as a player would after a crash, and finishes it by touch
/// from where its saved progress stands.
void expectFinishedAfterStop(const fs::path& folder, const Playthrough& playthrough, int piece)
{
    Stage stage({.data = folder});
    EXPECT_THAT(stage.errors(), IsEmpty());
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();

    // At most the step in hand is lost, and nothing of the next is there.
    const Progress saved = Progress::now();
    const Progress &before = playthrough.milestone(piece), &after = playthrough.milestone(piece + 1);
    if (after.includes(before)) {
        EXPECT_EQ(saved.lacks(before), "") << "lost before the step in hand";
        EXPECT_EQ(after.lacks(saved), "") << "beyond the step in hand";
    } else {
        // A step that starts the second round again: the old round whole, or the new one.
        const Progress kept = before.minus(before.minus(after));
        EXPECT_TRUE(saved.includes(before) || (after.includes(saved) && saved.includes(kept)))
            << "a mixture of the rounds: lacks " << saved.lacks(before) << "; beyond the new round "
            << after.lacks(saved);
    }

    // The second round, played once more, goes through the same states as before, so the step is told by the stop.
    const int from = saved.includes(after) && after.includes(saved) ? piece + 1 : piece;
    try {
        // A game saved at the playthrough's end has nothing left to do, and waits at the title.
        if (from > 0 && from < static_cast<int>(playthrough.steps().size()))
            play(stage, {"wait 3.5", "settle", "tap fade", "wait 4.5", "settle"});
        for (int next = from; next < static_cast<int>(playthrough.steps().size()); ++next) {
            const Progress part = playthrough.milestone(next + 1).minus(playthrough.milestone(next));
            // Done already by the stopped process, though not the whole of its step.
            if (part.size() > 0 && Progress::now().includes(part))
                continue;
            if (const ItemType item = playthrough.inHand(next);
                item != ITEM_NONE && item != ItemManager::getInstance()->getCurrentItemType())
                stage.tapSlot(item);
            // Some of the step in hand may have been saved, and the settings may have been.
            if (next == piece)
                playRest(stage, playthrough.steps()[next]);
            else
                play(stage, playthrough.steps()[next]);
            ASSERT_EQ(Progress::now().lacks(part), "") << "step " << next << " no longer does its part";
        }
    } catch (const StageError& error) {
        FAIL() << "going on from step " << from << ": " << error.what();
    }
    EXPECT_EQ(stage.scene(), playthrough.end());
}

} // namespace

TEST(PlaythroughStopsTest, AStopAtAFileOperationLosesAtMostTheStepInHandAndTheGameCanBeFinished)
{
    Playthrough playthrough(sourcePath("Tests/Scripts/Playthrough.stage"));
    ASSERT_TRUE(playthrough.hasSteps());
    const fs::path folder = quickFolder();
    playthrough.measure(Engine::Language::English);
    const auto& pieces = playthrough.steps();

    // The file operation that begins each piece. Each child starts the game from nothing, since a game that runs
    // here could not go on in a child without its threads.
    std::vector<int> starts;
    int operations = 0;
    {
        fs::create_directories(folder);
        // The launch's own operations count too, as in the children.
        const Engine::Disk::Interceptor counter([&](Engine::Disk::Operation, const fs::path&) {
            ++operations;
            return 0;
        });
        Stage stage({.data = folder});
        for (const auto& piece : pieces) {
            starts.push_back(starts.empty() ? 1 : operations + 1);
            play(stage, piece);
        }
    }
    ASSERT_GT(operations, 0);

    const auto stops = stopsAmong(operations);
    for (const int stop : stops) {
        const int piece = static_cast<int>(std::ranges::upper_bound(starts, stop) - starts.begin()) - 1;
        SCOPED_TRACE("stopped at file operation " + std::to_string(stop) + " of " + std::to_string(operations)
                     + ", in step " + std::to_string(piece) + ": " + pieces[piece].front());
        fs::remove_all(folder);
        fs::create_directories(folder);
        EXPECT_EQ(inChild(stop, Fault::Stop,
                          [&] {
                              Stage stage({.data = folder});
                              for (const auto& each : pieces)
                                  play(stage, each);
                          }),
                  Stopped)
            << "the playthrough's file operations differ from one run to the next";
        // The child reports its failures itself.
        EXPECT_EQ(inChild(0, Fault::Stop,
                          [&] {
                              const NewFailures failures;
                              expectFinishedAfterStop(folder, playthrough, piece);
                              if (failures.any())
                                  _exit(Failed);
                          }),
                  Completed);
    }
    fs::remove_all(folder);
    std::cout << "stopped at " << stops.size() << " of " << operations << " file operations\n";
}
