/*
 * Holds the two fixed files every HTML reference shares, as raw string literals returned as views.
 * The style sheet lays out the sticky header bar, the results list, the type index and the member
 * entries whose class names the HTML writer emits. The script runs in the reader's browser: on
 * first use it loads search-index.js, ranks type and member names against the query, and fills the
 * #results list the page header provides. Arrow keys move an aria-selected mark, Enter follows the
 * marked link or the first one, Escape clears the box, and a click elsewhere hides the list.
 */
#include "export/html_assets.h"

namespace velmora {

namespace {

// Styles the classes the reference pages use: .bar and .search for the header, #results for the
// drop-down list, .index for the type lists, and .members, .tag and .paths for member entries.
// dt:target highlights the member an anchor link jumps to, and scroll-margin-top keeps it clear of
// the sticky bar.
constexpr std::string_view kStyleSheet = R"css(/* The HTML reference, written by Velmora. */
:root { --ink: #1d2430; --muted: #5b6474; --line: #d9dee7; --accent: #1f5fbf; --panel: #f4f6fa; }
* { box-sizing: border-box; }
body { margin: 0; font: 15px/1.5 system-ui, -apple-system, "Segoe UI", "DejaVu Sans", sans-serif; color: var(--ink); }
a { color: var(--accent); text-decoration: none; }
a:hover { text-decoration: underline; }
code { font: 13.5px/1.4 ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; }
.bar { position: sticky; top: 0; z-index: 2; display: flex; gap: 1.5em; align-items: center;
       padding: .6em 1.5em; background: #24324a; }
.bar .home { color: #fff; font-weight: 600; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.search { position: relative; flex: 1; max-width: 34em; }
#search { width: 100%; padding: .4em .7em; border: 1px solid #50607a; border-radius: 4px; font: inherit; }
#results { position: absolute; left: 0; right: 0; margin: .2em 0 0; padding: .2em 0; list-style: none;
           background: #fff; border: 1px solid var(--line); border-radius: 4px;
           box-shadow: 0 6px 18px rgba(0, 0, 0, .18); max-height: 70vh; overflow-y: auto; }
#results li a { display: flex; justify-content: space-between; gap: 1em; padding: .25em .7em; color: var(--ink); }
#results li a:hover, #results li[aria-selected="true"] a { background: #e3ecfa; text-decoration: none; }
#results .kind, #results .more { color: var(--muted); font-size: 13px; }
#results .more { padding: .25em .7em; }
main { max-width: 62em; padding: 1em 1.5em 3em; }
h1 { margin: .3em 0 .1em; font-size: 1.8em; }
h2 { margin-top: 1.6em; padding-bottom: .2em; border-bottom: 1px solid var(--line); font-size: 1.25em; }
.role, .summary { color: var(--muted); margin-top: 0; }
.index { columns: 2 22em; padding-left: 1.2em; }
.index li { break-inside: avoid; margin-bottom: .2em; }
.index .description { color: var(--muted); font-size: 13px; }
.members dt { margin-top: 1.1em; padding: .35em .6em; background: var(--panel); border-left: 3px solid var(--accent);
              scroll-margin-top: 4em; }
.members dt:target { background: #fff4cc; }
.members .name { font-weight: 700; }
.members dd { margin: .3em 0 0 .9em; }
.members .description { margin: .3em 0; }
.tag { display: inline-block; margin-left: .4em; padding: 0 .45em; border-radius: 3px; font-size: 12px;
       color: var(--muted); border: 1px solid var(--line); vertical-align: 1px; }
.tag.readonly { color: #8a4b00; border-color: #e8c9a3; }
.raw { color: var(--muted); }
.paths { border-collapse: collapse; font-size: 13px; }
.paths th { padding: .1em .8em .1em 0; color: var(--muted); font-weight: normal; text-align: left; white-space: nowrap; }
.paths td { padding: .1em 0; }
)css";

// Reads data-root from the body so that pages at either depth reach the shared files. Each type
// row gives a name, a page and a kind letter; each member row gives its type's position, name,
// anchor, kind letter and an optional second name. rank scores 0 for a whole-name match, 1 for a
// prefix and 2 for a match elsewhere, so "sha" scores 1 on "Shape" and "hap" scores 2. Members
// also match as "Type.member", but only when the query holds a dot. Hits sort by rank, then types
// before members in index order; at most 50 are shown, followed by a count of the rest.
constexpr std::string_view kSearchScript = R"js(// The search box of the HTML reference, written by Velmora. It filters the
// types and members of the model in the browser, from search-index.js, which
// it loads when the box is first used; a script element loads from file://
// where a request for a data file would be refused.
(function () {
  "use strict";
  var root = document.body.getAttribute("data-root") || "";
  var box = document.getElementById("search");
  var list = document.getElementById("results");
  var index = null;
  var loading = false;
  var limit = 50;
  var kinds = { t: "type", a: "application", e: "enumeration", m: "method", p: "property",
                r: "read-only property", c: "constant" };

  function load() {
    if (loading) return;
    loading = true;
    var script = document.createElement("script");
    script.src = root + "search-index.js";
    script.onload = function () { index = window.velmoraIndex; show(); };
    script.onerror = function () { message("The search index could not be read."); };
    document.head.appendChild(script);
  }

  // 0: the whole name, 1: its start, 2: anywhere in it; -1: no match.
  function rank(name, query) {
    if (name === undefined) return -1;
    var at = name.toLowerCase().indexOf(query);
    if (at < 0) return -1;
    if (at > 0) return 2;
    return name.length === query.length ? 0 : 1;
  }

  function best(ranks) {
    var found = -1;
    ranks.forEach(function (r) { if (r >= 0 && (found < 0 || r < found)) found = r; });
    return found;
  }

  function message(text) {
    list.textContent = "";
    var item = document.createElement("li");
    item.className = "more";
    item.textContent = text;
    list.appendChild(item);
    list.hidden = false;
  }

  function matches(query) {
    var hits = [];
    index.types.forEach(function (t, i) {
      var r = rank(t[0], query);
      if (r >= 0) hits.push({ rank: r, order: i, text: t[0], kind: t[2], href: "types/" + t[1] });
    });
    var dotted = query.indexOf(".") >= 0;
    index.members.forEach(function (m, i) {
      var type = index.types[m[0]];
      var qualified = type[0] + "." + m[1];
      var r = best([rank(m[1], query), rank(m[4], query), dotted ? rank(qualified, query) : -1]);
      if (r < 0) return;
      hits.push({ rank: r, order: index.types.length + i, text: qualified + (m[4] ? " (" + m[4] + ")" : ""),
                  kind: m[3], href: "types/" + type[1] + "#" + m[2] });
    });
    hits.sort(function (a, b) { return a.rank - b.rank || a.order - b.order; });
    return hits;
  }

  function show() {
    var query = box.value.trim().toLowerCase();
    if (!query) { list.textContent = ""; list.hidden = true; return; }
    if (!index) { load(); return; }
    var hits = matches(query);
    list.textContent = "";
    hits.slice(0, limit).forEach(function (hit) {
      var item = document.createElement("li");
      var link = document.createElement("a");
      link.href = root + hit.href;
      var name = document.createElement("span");
      name.className = "name";
      name.textContent = hit.text;
      var kind = document.createElement("span");
      kind.className = "kind";
      kind.textContent = kinds[hit.kind] || "";
      link.appendChild(name);
      link.appendChild(kind);
      item.appendChild(link);
      list.appendChild(item);
    });
    if (hits.length === 0) message("Nothing found");
    else if (hits.length > limit) {
      var more = document.createElement("li");
      more.className = "more";
      more.textContent = (hits.length - limit) + " more: type more of the name";
      list.appendChild(more);
    }
    list.hidden = false;
    select(0);
  }

  function links() { return list.querySelectorAll("li a"); }

  function selected() {
    var all = links();
    for (var i = 0; i < all.length; i++)
      if (all[i].parentNode.getAttribute("aria-selected") === "true") return i;
    return -1;
  }

  function select(i) {
    var all = links();
    for (var k = 0; k < all.length; k++)
      all[k].parentNode.setAttribute("aria-selected", k === i ? "true" : "false");
    if (all[i]) all[i].scrollIntoView({ block: "nearest" });
  }

  box.addEventListener("input", show);
  box.addEventListener("focus", function () { if (box.value) show(); else if (!index) load(); });
  box.addEventListener("keydown", function (event) {
    var all = links();
    if (event.key === "ArrowDown" && all.length) { select(Math.min(selected() + 1, all.length - 1)); event.preventDefault(); }
    else if (event.key === "ArrowUp" && all.length) { select(Math.max(selected() - 1, 0)); event.preventDefault(); }
    else if (event.key === "Enter" && all.length) { window.location.href = all[Math.max(selected(), 0)].href; }
    else if (event.key === "Escape") { box.value = ""; show(); }
  });
  document.addEventListener("click", function (event) {
    if (event.target !== box && !list.contains(event.target)) list.hidden = true;
  });
})();
)js";

} // namespace

// Returns a view of the static literal, so the caller may keep it without copying; the text is
// written unchanged as style.css.
std::string_view ReferenceStyleSheet()
{
    return kStyleSheet;
}

// Works the same way for the search script, which is written as search.js and loaded at the end of
// each page's body, after the search box and the #results list it looks up by id already exist.
std::string_view ReferenceSearchScript()
{
    return kSearchScript;
}

} // namespace velmora
