#pragma once
// Command, control, dialog and string ids of the program's resources.
