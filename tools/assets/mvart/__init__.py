"""Shared helpers of the Murkvale asset generators (palette, frames, fonts, sheets, sources)."""
