#pragma once

namespace art {
class ArtLibrary;
}

namespace art::symbols::rig {

// The character rigs every figure is drawn on: "workerModel" (every Tavi and
// every customer), "workerModelGearmund" (the robot customer) and
// "workerMannequin" (the faceless figure of the outfit thumbnails). Each is a
// workerModel clip with sixteen part holders placed by RigSkeleton, the bare
// skins drawn from BodyTemplate, and the frame scripts of RigScripts.
class RigSymbols {
public:
    RigSymbols() = delete;
    static void define(ArtLibrary& library);
};

}  // namespace art::symbols::rig
