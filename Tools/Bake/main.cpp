/*
 * Command line tool that turns folders of SVG sources into layouts and pictures in a resource
 * folder, or renders one preview. run reads the arguments; for a bake, findJobs lists the sources,
 * bakeAll processes them on several threads and publish writes the result. bakeAll throws if a
 * single source fails, so publish starts only with a complete set of products. With --check the
 * run ends before publish.
 */
#include "Engine/Rendering/TextureCache.h"
#include "Tools/Bake/Preview.h"

#include <atomic>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

using namespace Bake;

namespace {

constexpr auto USAGE = R"(usage: lumbervale-bake [--cache DIR] ART_FOLDER RES_FOLDER
       lumbervale-bake [--cache DIR] --check ART_FOLDER
       lumbervale-bake [--cache DIR] --preview FILE.svg FILE.png
                       [--show NODE,...] [--hide NODE,...] [--lang ja|en|ko] [--spots] [--density N]
)";

// The folder is relative to the resource folder; publish joins the two.
struct Job {
    fs::path source;
    fs::path folder;
};

/// One file of the resource folder: a layout's text, or a copy of a cached picture.
struct Product {
    // The job is kept for its folder and to name the other source when two make the same file. An
    // empty picture path means that the text is the content.
    Job job;
    std::string text;
    fs::path picture;
};

// A file that cannot be opened gives an empty string and no error. publish relies on this when it
// compares with a file that does not exist yet.
std::string contentOf(const fs::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// "folders.txt" pairs each folder of sources with the resource folder that it fills.
std::vector<Job> findJobs(const fs::path& art)
{
    std::ifstream folders(art / "folders.txt");
    if (!folders)
        throw SourceError((art / "folders.txt").string() + ": cannot be read");
    std::vector<Job> jobs;
    // The names are split at white space, so a folder name cannot contain any.
    for (std::string from, to; folders >> from >> to;) {
        // With an error code, a folder that cannot be opened yields no entries and does not stop
        // the run. Subfolders are not searched.
        std::error_code absent;
        for (const auto& entry : fs::directory_iterator(art / from, absent)) {
            if (entry.path().extension() == ".svg")
                jobs.push_back({entry.path(), to});
        }
    }
    return jobs;
}

std::map<std::string, Product> bakeAll(const std::vector<Job>& jobs, const PictureCache& cache)
{
    std::map<std::string, Product> products;
    std::set<std::string> errors;
    std::mutex mutex;
    const auto bakeOne = [&](const Job& job) {
        const Source source(job.source);
        // A fragment is only there to be included. It has been loaded by now, so its faults in
        // syntax, includes and ids are still reported.
        if (source.root().attribute("data-fragment").as_bool())
            return;
        const Screen screen(source, cache);
        const auto add = [&](const std::string& name, const Product& product) {
            // Held until the message is built, because that reads another thread's product. If
            // fail throws, unwinding frees the mutex before the worker's handler locks it again.
            const std::lock_guard lock(mutex);
            // The game finds every file by its bare name.
            if (const auto [known, added] = products.emplace(name, product); !added)
                source.fail({}, name + " is also made by " + known->second.job.source.string());
        };
        if (screen.hasLayout())
            add(job.source.stem().string() + ".csb", {job, screen.layoutText(), {}});
        // Beside each picture, the same at half its pixels, for a screen that shows fewer pixels than points.
        for (const auto& [name, file] : screen.pictures()) {
            add(name, {job, {}, file});
            add(std::string(Engine::TextureCache::HALVED_FOLDER) + "/" + name, {job, {}, cache.halved(file)});
        }
    };
    // The workers share this counter; each increment hands out one index, so no job is done twice.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when the number is unknown; one worker is started even
    // then.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index; (index = next++) < jobs.size();) {
                // An exception that left the thread would end the program. Collecting the messages
                // also lets one run report the faults of many sources.
                try {
                    bakeOne(jobs[index]);
                } catch (const std::exception& error) {
                    const std::lock_guard lock(mutex);
                    errors.insert(error.what());
                }
            }
        });
    }
    // Destroying the threads joins them. Only after this may products and errors be read without
    // the mutex.
    workers.clear();

    // The set is sorted, so the report does not depend on which thread finished first.
    std::string report;
    for (const auto& error : errors)
        report += (report.empty() ? "" : "\n") + error;
    if (!report.empty())
        throw SourceError(report);
    return products;
}

/// Writes what changed, and removes what an earlier run made and this one did not.
void publish(const std::map<std::string, Product>& products, const fs::path& res)
{
    const auto listFile = res / "baked.txt";
    // Starts as the list of the previous run, loses each file that this run makes, and so ends as
    // the files to remove. If the old list has ui/a.png and only ui/b.png is made now, ui/a.png
    // goes. Without an old list nothing is removed.
    std::set<std::string> stale;
    std::ifstream oldList(listFile);
    for (std::string line; std::getline(oldList, line);)
        stale.insert(line);

    std::string list;
    for (const auto& [name, product] : products) {
        const auto relative = product.job.folder / name;
        const auto content = product.picture.empty() ? product.text : contentOf(product.picture);
        fs::create_directories((res / relative).parent_path());
        // An unchanged file is not touched and keeps its time stamp. The flush brings out write
        // errors that buffering would hide until the stream is destroyed.
        if (content != contentOf(res / relative)
            && !(std::ofstream(res / relative, std::ios::binary) << content).flush())
            throw std::runtime_error("cannot write " + (res / relative).string());
        stale.erase(relative);
        list += relative.string() + "\n";
    }
    for (const auto& relative : stale)
        fs::remove(res / relative);
    fs::create_directories(res);
    // The list is replaced last, so a run that throws earlier leaves the old one, and the next run
    // can still find the stale files.
    std::ofstream(listFile) << list;
}

// An empty text gives no items, and a comma at the end adds none; "a,,b" gives an empty item in
// the middle.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        items.push_back(item);
    return items;
}

int run(const std::vector<std::string>& arguments)
{
    fs::path cacheFolder = fs::temp_directory_path() / "lumbervale-art-cache";
    std::string mode;
    PreviewOptions preview;
    std::vector<fs::path> paths;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // An option that comes last without its value falls through to the paths. Two paths
        // followed by a bare --cache make three, and the usage is shown.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--check" || argument == "--preview")
            mode = argument;
        else if (argument == "--spots")
            preview.spots = true;
        else if (argument == "--cache" && hasValue)
            cacheFolder = arguments[++i];
        else if (argument == "--show" && hasValue)
            preview.show = splitAtCommas(arguments[++i]);
        else if (argument == "--hide" && hasValue)
            preview.hide = splitAtCommas(arguments[++i]);
        else if (argument == "--lang" && hasValue)
            preview.language = arguments[++i];
        else if (argument == "--density" && hasValue)
            preview.density = std::stod(arguments[++i]);
        else
            paths.emplace_back(argument);
    }
    if (paths.size() != (mode == "--check" ? 1 : 2)) {
        std::cerr << USAGE;
        return 2;
    }
    const PictureCache cache(cacheFolder);
    if (mode == "--preview") {
        writePreview(paths[0], paths[1], cache, preview);
        return 0;
    }
    const auto products = bakeAll(findJobs(paths[0]), cache);
    if (mode != "--check")
        publish(products, paths[1]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Faults end with status 1, while a wrong number of paths returns 2 from run.
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
