"""An SVG file with named groups, and posing it."""

import copy
import functools
import re
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

from lxml import etree

from .motion import number_text
from .project import BakeError

SVG = "{http://www.w3.org/2000/svg}"

_AT_REST = {"x": 0, "y": 0, "rotate": 0, "skewX": 0, "skewY": 0, "scale": 1, "scaleX": 1, "scaleY": 1}
_UNSET = {"opacity": "1"}
_NEIGHBOUR = re.compile(rb"([\w-]+\.svg)#")


@dataclass(frozen=True)
class Pose:
    """How a drawing stands at one instant. `values` maps "id.property", or the name of a choice, to a value."""

    values: dict = field(default_factory=dict)
    pivots: dict = field(default_factory=dict)
    choices: dict = field(default_factory=dict)
    only: tuple[str, ...] = ()


class Drawing:
    def __init__(self, path: Path):
        self.path = path
        try:
            source = path.read_bytes()
            self._root = etree.fromstring(source, etree.XMLParser(remove_comments=True, remove_pis=True))
            # The drawings that this one takes materials from: a render is stale when they change.
            self.neighbours = [(path.parent / name.decode()).read_bytes() for name in _neighbour_names(source)]
        except (OSError, etree.XMLSyntaxError) as error:
            raise BakeError(f"{path.name}: {error}") from error

    @property
    def view_box(self) -> tuple[float, ...]:
        if "viewBox" not in self._root.attrib:
            raise BakeError(f"{self.path.name} has no viewBox")
        return tuple(map(float, self._root.get("viewBox").replace(",", " ").split()))

    def at_rest(self, target: str):
        """The value of "id.property" when no pose sets it; None if the drawing does not say."""
        name, _, attribute = target.rpartition(".")
        if attribute in _AT_REST:
            return _AT_REST[attribute]
        element = self._root.find(f".//*[@id='{name}']")
        text = None if element is None else element.get(attribute.removeprefix("@"), _UNSET.get(attribute))
        try:
            return float(text)
        except (TypeError, ValueError):
            return text

    def posed(self, pose: Pose) -> etree._Element:
        """A copy of the document in the given pose."""
        root = copy.deepcopy(self._root)
        named = {element.get("id"): element for element in root.iterfind(".//*[@id]")}

        def find(name: str) -> etree._Element:
            if name not in named:
                raise BakeError(f"{self.path.name} has no element '{name}'")
            return named[name]

        if pose.only:
            _isolate(root, [find(name) for name in pose.only])
        for name, properties in _properties_by_id(pose).items():
            _apply(find(name), properties, pose.pivots.get(name, (0, 0)))
        return root


@functools.cache
def load(path: Path) -> Drawing:
    return Drawing(path)


def _neighbour_names(source: bytes) -> list[bytes]:
    return sorted(set(_NEIGHBOUR.findall(source)))


def _properties_by_id(pose: Pose) -> dict[str, dict]:
    properties = defaultdict(dict)
    for choice, alternatives in pose.choices.items():
        chosen = pose.values.get(choice, alternatives[0])
        if chosen not in alternatives:
            raise BakeError(f"'{chosen}' is not one of the choices for '{choice}'")
        for alternative in alternatives:
            properties[alternative]["visible"] = alternative == chosen
    for target, value in pose.values.items():
        if target not in pose.choices:
            name, _, attribute = target.rpartition(".")
            if not name:
                raise BakeError(f"'{target}' is neither a choice nor of the form id.property")
            properties[name][attribute] = value
    return properties


def _apply(element: etree._Element, properties: dict, pivot) -> None:
    if properties.keys() & _AT_REST.keys():
        movement = _transform(_AT_REST | properties, pivot)
    else:
        movement = None
    for name, value in properties.items():
        if name == "visible":
            _set(element, "display", "inline" if value else "none")
        elif name not in _AT_REST:
            _set(element, name.removeprefix("@"), value if isinstance(value, str) else number_text(value))
    if movement:
        element.set("transform", f"{movement} {element.get('transform', '')}".strip())


def _transform(values: dict, pivot) -> str:
    def step(name: str, *numbers: float) -> str:
        return f"{name}({' '.join(map(number_text, numbers))})"

    def invertible(factor: float) -> float:
        return factor if abs(factor) >= 1e-3 else 1e-3

    x, y = pivot
    return " ".join(
        (
            step("translate", x + values["x"], y + values["y"]),
            step("rotate", values["rotate"]),
            step("skewX", values["skewX"]),
            step("skewY", values["skewY"]),
            step("scale", *(invertible(values["scale"] * values[axis]) for axis in ("scaleX", "scaleY"))),
            step("translate", -x, -y),
        )
    )


def _set(element: etree._Element, name: str, value: str) -> None:
    """Sets an attribute, dropping the inline style that would override it (editors write those)."""
    element.set(name, value)
    if style := element.get("style"):
        element.set("style", ";".join(rule for rule in style.split(";") if rule.partition(":")[0].strip() != name))


def _isolate(root: etree._Element, kept: list[etree._Element]) -> None:
    """Leaves only these elements drawn. The rest move into <defs>, where <use> still finds them."""
    ancestors = {ancestor for element in kept for ancestor in element.iterancestors()}
    for element in {*kept, *ancestors}:
        _set(element, "display", "inline")

    def prune(parent: etree._Element) -> None:
        shelf = etree.Element(SVG + "defs")
        for child in list(parent):
            if child in kept:
                continue
            if child in ancestors:
                prune(child)
            else:
                shelf.append(child)
        parent.insert(0, shelf)

    prune(root)
