#include "runner/camera/CutsceneCameraTransform.h"

#include "engine/core/Transform.h"

void CutsceneCameraTransform::ApplyTo(engine::Transform& camera) const {
    camera.SetPosition(CamPosition);
    camera.SetEulerAngles(CamRotation);
}

// The title looks across the start tile towards -x; the options look back down the track.
// The title's camera stands far enough back for the whole pet to fit between the logo and Play.
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_MAINMENU{
    {2.65f, 0.9f, -6.39f}, {8.4f, 280, 0}, 45};
const CutsceneCameraTransform CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY{
    {2, 0.86f, -6.2f}, {10, 280, 0}, 45};
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_STORE{{0.23f, 0.58f, -1.5f},
                                                                  {17, 134, 0}};
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_MORECOINS{};
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_OPTIONS{{0.1f, 0.71f, 0.33f},
                                                                    {14, 180, 0}};
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_COSTUMES{
    {0.2563308f, 0.4140425f, -1.957166f}, {15, 245, 0}};
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_MISSIONS{{-0.25f, 0.416f, -1.48f},
                                                                     {28, -58, -1.481f}};
const CutsceneCameraTransform CutsceneCameraTransform::WZR2_ACHIEVEMENTS{{-0.72f, 0.55f, -1.2f},
                                                                         {27, 243, -1.2f}};
