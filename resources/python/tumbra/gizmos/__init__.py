"""The gizmos of the viewport; `tumbra.gizmo.install()` registers every module here."""
