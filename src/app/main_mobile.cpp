/*
 * Runs the game as the mobile edition and returns its exit code.
 */
#include "app/run_game.h"
#include "core/edition.h"

int main() {
    return skarvel::RunGame(skarvel::MOBILE_EDITION);
}
