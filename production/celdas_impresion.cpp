#include "production/celdas_impresion.h"

#include "core/hoja/hoja.h"

namespace morvel {

void texto_ajustado(Hoja& h, int columna, int fila, const QString& texto) {
    static const char etiqueta = 0;
    h.modificar_estilo(columna, fila, &etiqueta, 0, [](EstiloCelda& e) { e.ajustar = true; });
    h.escribir_texto(columna, fila, texto.left(2000));
}

void AltoFilas::ajustar(Hoja& h, int fila, const QString& textos) {
    auto it = altos_.constFind(textos);
    if (it == altos_.constEnd()) it = altos_.insert(textos, h.alto_necesario_fila(fila) + 2);
    h.set_alto_fila(fila, *it);
}

}  // namespace morvel
