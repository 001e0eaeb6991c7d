// vorgle-bake: bakes assets/ into the game's resources, or draws sources for review.
// docs/assets.md describes the sources and the commands.

#include <CLI/CLI.hpp>
#include <iostream>

#include "Bake.h"
#include "art/Review.h"

using namespace bake;

// Reads the options, then runs one of three tasks. What can be thrown while a task runs is caught
// here, printed to the error stream and turned into exit code 1, so the tasks need not handle
// their own failures.
int main(int argc, char** argv) {
    std::string assets = ASSETS_FOLDER, cacheFolder = Cache::defaultFolder();
    std::string out, contact, render;
    std::vector<std::string> subjects;
    double zoom = 1.5;
    bool quiet = false;

    CLI::App app("Bakes the game's assets");
    app.add_option("--assets", assets, "The sources")->capture_default_str();
    app.add_option("--cache", cacheFolder, "Keeps what has been baked")->capture_default_str();
    app.add_option("--zoom", zoom, "Pixels a design unit for review")->check(CLI::Range(0.1, 16.0));
    app.add_flag("--quiet", quiet, "Report totals only, not each texture");
    auto* subjectList =
        app.add_option("subjects", subjects, "Source files, folders, sheets or picture names");
    // Exactly one of the options in this group must be given; the branches below rely on it to
    // tell the task by which string is filled.
    auto* task = app.add_option_group("Tasks")->require_option(1);
    task->add_option("--out", out, "Bake everything into this folder");
    task->add_option("--contact", contact, "Draw a contact sheet of the subjects into this PNG")
        ->needs(subjectList);
    task->add_option("--render", render, "Draw one SVG file, with the kit, into this PNG")
        ->needs(subjectList);
    // Returns from `main` by itself on a bad option or after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared before any `Review`, which keeps a reference to it.
        const Cache cache(cacheFolder);
        if (!contact.empty()) {
            // The paths come back by value, so the loop does not depend on the temporary `Review`.
            for (const fs::path& page :
                 Review(assets, cache).contactSheets(subjects, zoom, contact))
                std::cout << page.string() << "\n";
        } else if (!render.empty()) {
            // Draws one file, the first subject.
            Review(assets, cache).render(subjects.front(), zoom, render);
        } else {
            Resources resources(out);
            bakeAll(assets, cache, resources);
            // Comes after the bake has made its requests of the cache; the review tasks do not
            // prune.
            cache.prune();
            std::cout << resources.report(!quiet);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
