"""Reads a DXF file with ezdxf and prints what the tests check as JSON: the
audit's errors, the header's units, the layers and, per layer, the
polylines (closed or not, their points), the lines and the texts, their
\\U+XXXX characters decoded as AutoCAD reads them."""
import json
import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    out = {
        "acadver": doc.header.get("$ACADVER", ""),
        "insunits": doc.header.get("$INSUNITS", -1),
        "measurement": doc.header.get("$MEASUREMENT", -1),
        "audit_errors": [str(e.message) for e in auditor.errors],
        "layers": [layer.dxf.name for layer in doc.layers],
        "polylines": {},
        "lines": {},
        "texts": {},
    }
    for e in doc.modelspace():
        layer = e.dxf.layer
        if e.dxftype() == "LWPOLYLINE":
            points = [[p[0], p[1]] for p in e.get_points("xy")]
            out["polylines"].setdefault(layer, []).append({"closed": bool(e.closed), "points": points})
        elif e.dxftype() == "LINE":
            out["lines"].setdefault(layer, []).append([e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y])
        elif e.dxftype() == "TEXT":
            out["texts"].setdefault(layer, []).append(ezdxf.decode_dxf_unicode(e.dxf.text))
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
