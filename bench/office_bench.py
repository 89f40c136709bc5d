#!/usr/bin/python3
"""python-docx doing the engine's benchmark work on the same bank file (the
program's own musir.dll, as bench/run_office.sh passes it):
opening the 152-question bank and finding every bookmark, and writing a
50-question paper with the questions copied from the bank.
Usage: office_bench.py BANK [ROUNDS]; prints the median milliseconds of a round."""
import copy
import io
import os
import statistics
import sys
import tempfile
import time

import docx
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.opc.constants import RELATIONSHIP_TYPE as RT
from docx.shared import Pt

KINDS = [("单选题", 93, 30), ("多选题", 20, 10), ("简答题", 24, 5), ("实验题", 15, 5)]
NUMERALS = ["一、", "二、", "三、", "四、"]


def bookmarks(document):
    """Name -> (start element, end element), paired by id across paragraphs."""
    body = document.element.body
    starts = {b.get(qn("w:id")): b for b in body.iter(qn("w:bookmarkStart"))}
    found = {}
    for end in body.iter(qn("w:bookmarkEnd")):
        start = starts.get(end.get(qn("w:id")))
        if start is not None:
            found[start.get(qn("w:name"))] = (start, end)
    return found


def open_bank(path):
    bank = docx.Document(path)
    marks = bookmarks(bank)
    keys = [f"{k}第{i}题" for k, n, _ in KINDS for i in range(1, n + 1)]
    assert all(key in marks for key in keys)
    return bank, marks


def font(run, name, size):
    run.font.size = Pt(size)
    run.font.name = name
    run._element.get_or_add_rPr().get_or_add_rFonts().set(qn("w:eastAsia"), name)


def paragraph(doc, text, name, size, align):
    p = doc.add_paragraph()
    p.alignment = align
    if text:
        font(p.add_run(text), name, size)
    return p


def insert_question(doc, bank, marks, key, number):
    start, end = marks[key]
    first = start.getparent()
    last = end.getparent()
    paragraphs = []
    p = first
    while p is not None:
        paragraphs.append(p)
        if p is last:
            break
        p = p.getnext()
    body = doc.element.body
    for i, source in enumerate(paragraphs):
        copied = copy.deepcopy(source)
        for b in list(copied.iter(qn("w:bookmarkStart"))) + list(copied.iter(qn("w:bookmarkEnd"))):
            b.getparent().remove(b)
        for blip in copied.iter(qn("a:blip")):
            part = bank.part.related_parts[blip.get(qn("r:embed"))]
            blip.set(qn("r:embed"), doc.part.relate_to(part, RT.IMAGE))
        if i == 0:
            run = copied.makeelement(qn("w:r"), {})
            text = run.makeelement(qn("w:t"), {})
            text.text = f"{number}、"
            run.append(text)
            ppr = copied.find(qn("w:pPr"))
            copied.insert(1 if ppr is not None else 0, run)
        body.insert(len(body) - 1, copied)


def write_paper(bank_path, out_dir):
    doc = docx.Document()
    bank, marks = open_bank(bank_path)
    paragraph(doc, "Kelm高中生物遗传规律测试题", "黑体", 20, WD_ALIGN_PARAGRAPH.CENTER)
    paragraph(doc, "", "黑体", 20, WD_ALIGN_PARAGRAPH.CENTER)
    paragraph(doc, "本卷共四个大题50个小题   满分：100分  时量：60分钟   命题：Tessaline", "宋体", 10.5,
              WD_ALIGN_PARAGRAPH.CENTER)
    paragraph(doc, "", "宋体", 10.5, WD_ALIGN_PARAGRAPH.CENTER)
    q = 0
    for s, (kind, size, on_paper) in enumerate(KINDS):
        paragraph(doc, f"{NUMERALS[s]}{kind}  本题共{on_paper}个小题", "黑体", 12, WD_ALIGN_PARAGRAPH.LEFT)
        paragraph(doc, "", "宋体", 10.5, WD_ALIGN_PARAGRAPH.LEFT)
        for i in range(1, on_paper + 1):
            q += 1
            insert_question(doc, bank, marks, f"{kind}第{(i * 7) % size + 1}题", q)
            paragraph(doc, "", "宋体", 10.5, WD_ALIGN_PARAGRAPH.LEFT)
    p = paragraph(doc, "【特别说明】  ", "黑体", 12, WD_ALIGN_PARAGRAPH.CENTER)
    font(p.add_run("本试卷由《Tessaline》自动生成   2026 - 05 - 04"), "宋体", 10.5)
    fd, path = tempfile.mkstemp(suffix=".docx", dir=out_dir)
    with os.fdopen(fd, "wb") as f:
        doc.save(f)


def timed(fn, rounds):
    """The median of the rounds, which a busy machine disturbs least."""
    fn()  # warm-up
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        fn()
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    bank_path = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as out_dir:
        print(f"OpenBank {timed(lambda: open_bank(bank_path), rounds):.3f}")
        print(f"WritePaper {timed(lambda: write_paper(bank_path, out_dir), rounds):.3f}")


if __name__ == "__main__":
    main()
