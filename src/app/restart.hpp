#pragma once

// Designer glue behind the play screens' restart controls (after a confirmation or a lost
// game). The Time screens use the pop-ups' ResetGame (a new Time game); the other screens start
// a new game of their own mode on the same board, so a restart never moves a game into another
// mode's save area. Either way the save area is marked as holding a game again, so the
// restarted game can be resumed from the home screen after leaving it.
namespace restart {

// A new game of the current manager's mode and board in the current save area.
void RestartSameMode();

}  // namespace restart
