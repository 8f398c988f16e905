"""Operators of the arrangement grid."""
