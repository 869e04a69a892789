// Checks the content that the game ships with, for the build, and writes its fingerprint as a source file: the game
// then needs no check at start for content that hashes the same. It also bakes the navigation mesh of each level, which
// the game then loads instead of building it.

#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/data/ContentHash.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/WalkableGrid.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/composition/GameComponents.h"
#include "game/composition/GameConfigs.h"
#include "game/composition/check/ContentCheck.h"

#include <fmt/format.h>

#include <fstream>

using namespace cellblock;

namespace fs = std::filesystem;

namespace
{

/// Writes a file whole or not at all.
void Write(const fs::path& path, std::string_view bytes)
{
    const fs::path written = path.string() + ".next";
    {
        std::ofstream file(written, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush())
            throw std::runtime_error(fmt::format("{} cannot be written", written.string()));
    }
    fs::rename(written, path);
}

/// The mesh of every level whose root has a surface, under the name by which the game looks for it in `folder`, and
/// nothing else.
void BakeNavigation(Content& content, const fs::path& folder)
{
    const fs::path meshes = folder / NavMeshSurface::BAKED_FOLDER;
    fs::remove_all(meshes);
    fs::create_directories(meshes);

    Engine engine(content);
    Scene& scene = engine.GetScene();
    RegisterGameComponents(scene.Types());
    for (const std::string& name : content.List(std::string(ObjectDef::FOLDER)))
    {
        const ObjectDef& definition = content.Load<ObjectDef>(name);
        if (!definition.HasComponent("NavMeshSurface"))
            continue;
        const SceneObject& level = scene.Build(definition, scene.Root());
        const WalkableGrid grid = level.GetComponent<NavMeshSurface>()->Grid();
        const std::vector<unsigned char> mesh = NavMesh::Bake(grid);
        Write(folder / NavMeshSurface::BakedFileOf(grid),
              std::string_view(reinterpret_cast<const char*>(mesh.data()), mesh.size()));
    }
}

} // namespace

int main(int argc, char** argv)
try
{
    if (argc < 4)
    {
        fmt::print(stderr, "usage: cellblock-check SOURCE_FILE BAKED_FOLDER CONTENT_FOLDER...\n"
                           "The meshes go into BAKED_FOLDER, which should be one of the content folders.\n");
        return 2;
    }
    const std::vector<fs::path> folders(argv + 3, argv + argc);
    Content content(folders);
    const GameConfigs configs(content);
    CheckContent(content, configs);
    BakeNavigation(content, argv[2]);

    // The meshes are a part of what the game finds in its folders.
    const std::string print = HashOfFolders(folders);
    Write(argv[1], fmt::format("// Written by cellblock-check for the content that it passed.\n"
                               "#include \"app/host/CheckedContent.h\"\n\n"
                               "const char cellblock::SHIPPED_CONTENT[] = \"{}\";\n",
                               print));
    return 0;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cellblock-check: {}\n", error.what());
    return 1;
}
