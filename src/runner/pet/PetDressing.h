#pragma once

class AttachmentManager;
class GamePlayer;

// Dresses a pet model in the runner's cosmetic choices: the equipped items, or with `isMenu` the
// items being previewed in the customisation screen. Every slot is hidden first; then the chosen
// saddle (none for the empty saddle), tail and mane show with their items' materials.
void DressPet(AttachmentManager& attachments, const GamePlayer& runner, bool isMenu);

// Hides every cosmetic slot of a pet model.
void ClearAttachments(AttachmentManager& attachments);
