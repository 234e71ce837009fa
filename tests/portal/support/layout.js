// Runs in the page: visible elements under `selector` that reach outside `area`, or outside the
// selected element's own box when no area is given.
export function elementsOutside({ selector, area }) {
  const container = document.querySelector(selector);
  const bounds = area || container.getBoundingClientRect();
  const outside = [];
  const all = container.getElementsByTagName('*');
  for (let i = 0; i < all.length; i += 1) {
    const box = all[i].getBoundingClientRect();
    if (box.width > 0 && box.height > 0
      && (box.left < bounds.left || box.top < bounds.top || box.right > bounds.right || box.bottom > bounds.bottom)) {
      outside.push(`${all[i].tagName}.${all[i].className} ${JSON.stringify(box)}`);
    }
  }
  return outside;
}
