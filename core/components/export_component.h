#pragma once

/// Whether the entity goes into the scene file; from "export".
struct TmExportComponent {
    bool value = true;
};
