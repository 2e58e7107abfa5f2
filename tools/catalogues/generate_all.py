#!/usr/bin/env python3
"""All catalogue files of the program folder at once (stars, constellations, deep-sky
objects, asterisms, galaxy clusters, SAO stars, variable and double stars, pulsars and
carbon stars, meteor showers, constellation centres and descriptions, the theme's search
lists, the notes and descriptions of the deep-sky objects); the same options as each generator."""

import sys

import asterisms
import catfmt
import constellations
import deepsky
import galaxy_clusters
import stars
import star_labels
import variables
import sao_doubles
import pulsars_carbon
import meteors
import constellation_guides
import theme_lists
import object_notes


def build(source):
    files = {}
    for module in (stars, star_labels, constellations, deepsky, asterisms, galaxy_clusters,
                   sao_doubles, variables, pulsars_carbon, meteors, constellation_guides, theme_lists, object_notes):
        part = module.build(source)
        overlap = set(files) & set(part)
        if overlap:
            raise catfmt.FormatError(f"two generators write {sorted(overlap)}")
        files.update(part)
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
