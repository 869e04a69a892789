/*
 * Renders one template to a PNG file and prints what the drawing cost. The command line fills an
 * Options; Preview then loads the template, strips it of components that the scene cannot create,
 * instantiates it beside a camera, steps the engine for the wanted time and draws offscreen. Any
 * exception on the way ends in a message and a failing exit code.
 */
#include "app/host/HostOptions.h"
#include "app/host/Window.h"
#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace cellblock;

namespace
{

constexpr float FRAME = 1.0f / 60;

struct Options
{
    std::string Template;
    std::filesystem::path Picture;
    std::filesystem::path ContentFolder;
    std::string Size = "540x1170";
    std::array<float, 3> Target{};
    float Distance = 5;
    float Pitch = 57;
    float FieldOfView = 60;
    float Seconds = 0;
};

// The rotation is set first because Forward() depends on it: the camera backs off from the target
// along its own line of sight, which keeps the target in the centre. With the defaults, 57 degrees
// and a distance of 5, it stands about 4.2 above the target and 2.7 behind it.
void AddCamera(Scene& scene, const Options& options)
{
    SceneObject& object = scene.CreateObject("PreviewCamera", scene.Root());
    object.SetRotation(FromEuler({options.Pitch, 0, 0}));
    object.SetPosition(Vec3(options.Target[0], options.Target[1], options.Target[2]) -
                       object.Forward() * options.Distance);
    object.AddComponent<Camera>().FieldOfView = options.FieldOfView;
}

/// The game's components need a whole game round them, and add nothing to the picture.
void KeepEngineComponents(ObjectDef& object, const ComponentTypes& types)
{
    // Create gives nothing for a type name that these types do not know, and that decides what is
    // dropped.
    std::erase_if(object.Components,
                  [&](const ComponentDef& component) { return !types.Create(component.TypeName()); });
    for (ObjectDef& child : object.Children)
        KeepEngineComponents(child, types);
}

void Preview(const Options& options)
{
    Content content(ContentFolders(options.ContentFolder));
    // Absolute, so that a bare door.json also has a parent folder to read from. Such a file enters
    // the content as the template "previewed"; an argument without that extension is taken as the
    // name of a template already there.
    const std::filesystem::path file = std::filesystem::absolute(options.Template);
    const std::string name = file.extension() == ".json" ? "previewed" : options.Template;
    if (name != options.Template)
        content.Override("templates/previewed.json", Content({file.parent_path()}).ReadFile(file.filename()));

    // A copy, since KeepEngineComponents edits it in place.
    ObjectDef definition = content.Load<ObjectDef>(name);
    Engine engine(content, {.Surface = {ParseSize(options.Size)}});
    Scene& scene = engine.GetScene();
    AddCamera(scene, options);
    KeepEngineComponents(definition, scene.Types());
    scene.Instantiate(definition, scene.Root());
    // Half a second gives 30 steps; 0 gives none.
    for (long frame = std::lround(options.Seconds / FRAME); frame > 0; --frame)
        engine.Step(FRAME);
    // The engine is stepped at least once, even if no time was asked for.
    engine.Step(0);

    // Declared before the renderer, and so destroyed after it.
    const Window context{Window::Offscreen()};
    Renderer renderer(content);
    renderer.Draw(engine); // The first frame also draws the shadows.
    // The printed counts come from this second draw, so they leave out the shadows.
    const DrawStats stats = renderer.Draw(engine);
    renderer.Capture().SavePng(options.Picture);
    fmt::print("{} draw calls, {} triangles\n", stats.DrawCalls, stats.Triangles);
}

} // namespace

int main(int argc, char** argv)
try
{
    Options options;
    CLI::App app("Draws a template into a PNG file, by default as the game's camera sees it. Needs no display.");
    // Affects only options added after it: the help then shows the initial values in Options as
    // their defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("template", options.Template, "A template's name, or the path of a .json file")->required();
    app.add_option("picture", options.Picture, "The file to write")->required();
    app.add_option("--content", options.ContentFolder, "The content folder");
    app.add_option("--size", options.Size, "The picture's size, WxH");
    app.add_option("--at", options.Target, "The point to look at: x y z");
    app.add_option("--distance", options.Distance, "From the camera to that point");
    app.add_option("--pitch", options.Pitch, "Degrees that the camera looks down");
    app.add_option("--fov", options.FieldOfView, "The vertical field of view")->check(CLI::Range(1.0f, 170.0f));
    app.add_option("--seconds", options.Seconds, "How long the template runs first");
    // Returns from main on a bad argument or --help, before anything is drawn.
    CLI11_PARSE(app, argc, argv);

    Preview(options);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cellblock-preview: {}\n", error.what());
    return EXIT_FAILURE;
}
