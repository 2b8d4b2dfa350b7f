-- Vendral: demo brokerage, loaded after schema.sql (UTF-8, load over utf8mb4).
-- Login: ADMIN / admin. All names and documents are fictitious.

-- Profile with every right, and the administrator.
INSERT INTO cadperfil (codperfil, perfil,
  cadclient, cadcorretor, CadCobertura, cadempresa, cadfuncionario, CadParametros,
  cadperfil, cadramos, cadseguradora, cadusuario, caduso,
  OpBaixaComissao, OpBaixaComissCorretor, OpSeguros, OpReciboAvulso, RelReciboComiss,
  RelAniversariantes, RelComissAnalitico, RelComissoesPagas, RelComissPendente,
  RelComissPendenteCorretor, RelComissPagasCorretor, RelDesempenho, RelEvolRamo,
  RelEvolSeguradora, RelProdSintetico)
VALUES (1, 'ADMINISTRADOR',
  'S', 'S', 'S', 'S', 'S', 'S',
  'S', 'S', 'S', 'S', 'S',
  'S', 'S', 'S', 'S', 'S',
  'S', 'S', 'S', 'S',
  'S', 'S', 'S', 'S',
  'S', 'S');

-- senha: pbk$ base64(salt) $ base64(PBKDF2-HMAC-SHA256 of 'ADMIN', 10000 rounds, 24 bytes)
INSERT INTO cadusuario (codusur, login, senha, perfil, status, depto, codcaixa, codfunc)
VALUES (1, 'ADMIN', 'pbk$WIkdZ3LxrxzV$1yZd5xelfXpd4ttrffNiQA0iVP2kwN4w', '1', 'S', 'DIRETORIA', 1, NULL);

INSERT INTO cadbanco (codbanco, banco, agencia, contacorrente, numbanco)
VALUES (1, 'CAIXA', NULL, NULL, NULL);

-- The company.
INSERT INTO cadempresa (codempresa, cnpj, ie, dtconstituicao, razaosocial, fantasia, apelido,
  endereco, bairro, cidade, uf, cep, telefone, telefone2, fax, email, mensagem,
  socio1, enderecosocio1, bairrosocio1, cidadesocio1, ufsocio1, cpfsocio1, identidadesocio1, telsocio1, celsocio1,
  socio2, enderecosocio2, bairrosocio2, cidadesocio2, ufsocio2, cpfsocio2, identidadesocio2, telsocio2, celsocio2,
  empcont, cnpjcont, enderecocont, numerocont, complementocont, codmuni_ibge_cont, bairrocont, cidadecont,
  ufcont, cepcont, telcont, faxcont, celcont, contador, crccont, cpfcont, identidadecont, emailcont)
VALUES (1, '26.915.956/0001-07', '582.114.903.117', '2009-03-16',
  'SOLAR CORRETORA DE SEGUROS LTDA', 'SOLAR SEGUROS', 'MATRIZ',
  'AVENIDA PRESIDENTE VARGAS, 1820', 'JARDIM IRAJÁ', 'RIBEIRÃO PRETO', 'SP', '14.020-260',
  '(16)3621-4400', '(16)3621-4401', '(16)3621-4409', 'contato@solarseguros.com.br',
  'OBRIGADO PELA PREFERÊNCIA',
  'MARCOS ANTÔNIO PEREIRA LIMA', 'RUA CAMILO DE MATTOS, 455', 'JARDIM SUMARÉ', 'RIBEIRÃO PRETO', 'SP',
  '954.255.503-24', '24.118.507-3', '(16)3610-2233', '(16)9911-4520',
  'ADRIANA CRISTINA SOUZA LIMA', 'RUA CAMILO DE MATTOS, 455', 'JARDIM SUMARÉ', 'RIBEIRÃO PRETO', 'SP',
  '491.065.491-79', '27.604.381-X', '(16)3610-2233', '(16)9923-7781',
  'EXATA CONTABILIDADE S/S LTDA', '41.906.978/0001-02', 'RUA GARIBALDI', 1210, 'SALA 54', 3543402,
  'CENTRO', 'RIBEIRÃO PRETO', 'SP', '14.010-170', '(16)3632-8890', '(16)3632-8891', '(16)9970-1204',
  'JOSÉ CARLOS NOGUEIRA', '1SP214587/O-3', '210.350.344-92', '18.407.226-5', 'jcarlos@exatacontabil.com.br');

INSERT INTO cadparametos (codparametro, codempresa, perc_IOF, vlcustoapolice, UltBackup)
VALUES (1, 1, 7.38, 60, NOW() - INTERVAL 1 DAY);

-- Insurers.
INSERT INTO cadseguradora (codseguradora, seguradora, endereco, bairro, uf, cidade, cep, cgc,
  tel1, tel2, contato, telcontato, ativo, susep)
VALUES
  (1, 'PAMPA COMPANHIA DE SEGUROS GERAIS', 'AVENIDA BORGES DE MEDEIROS, 2233', 'CENTRO HISTÓRICO', 'RS',
   'PORTO ALEGRE', '90.020-023', '44.368.214/0001-90', '(51)3214-7700', '(51)3214-7701',
   'LUCIANA MEDEIROS', '(51)3214-7745', 'S', '05312'),
  (2, 'SERRA VERDE SEGUROS S.A.', 'AVENIDA PAULISTA, 1374', 'BELA VISTA', 'SP',
   'SÃO PAULO', '01.310-100', '48.326.653/0001-91', '(11)3175-9000', NULL,
   'RICARDO TAVARES', '(11)3175-9032', 'S', '06271'),
  (3, 'IPÊ AMARELO SEGURADORA S.A.', 'AVENIDA AFONSO PENA, 3880', 'FUNCIONÁRIOS', 'MG',
   'BELO HORIZONTE', '30.130-009', '67.030.159/0001-20', '(31)3270-5500', NULL,
   'PATRÍCIA DUARTE', '(31)3270-5518', 'S', '04987'),
  (4, 'LITORAL NORTE COMPANHIA DE SEGUROS', 'RUA DA ASSEMBLEIA, 98', 'CENTRO', 'RJ',
   'RIO DE JANEIRO', '20.011-000', '25.953.876/0001-83', '(21)2517-3300', '(21)2517-3301',
   'FERNANDO GUSMÃO', '(21)2517-3360', 'S', '07123');

-- Lines, usages, coverages.
INSERT INTO cadramos (codramo, ramo) VALUES
  (1, 'AUTOMÓVEL'), (2, 'RESIDENCIAL'), (3, 'VIDA'),
  (4, 'EMPRESARIAL'), (5, 'SAÚDE'), (6, 'AERONÁUTICO');

INSERT INTO caduso (coduso, uso) VALUES
  (1, 'PARTICULAR'), (2, 'COMERCIAL'), (3, 'TÁXI'), (4, 'LOCADORA');

INSERT INTO cadcoberturas (codcobertura, cobertura) VALUES
  (1, 'INCÊNDIO, RAIO E EXPLOSÃO'), (2, 'ROUBO E FURTO QUALIFICADO'), (3, 'DANOS ELÉTRICOS'),
  (4, 'RESPONSABILIDADE CIVIL'), (5, 'MORTE ACIDENTAL'), (6, 'INVALIDEZ POR ACIDENTE');

-- Broker registrations: the company's own and a partner's.
INSERT INTO cadcorretor (codcorretor, corretor, cnpj, endereco, bairro, cidade, uf, cep) VALUES
  (1, 'SOLAR CORRETORA DE SEGUROS LTDA', '26.915.956/0001-07', 'AVENIDA PRESIDENTE VARGAS, 1820',
   'JARDIM IRAJÁ', 'RIBEIRÃO PRETO', 'SP', '14.020-260'),
  (2, 'HORIZONTE CORRETAGEM DE SEGUROS LTDA', '80.909.817/0001-16', 'RUA SÃO SEBASTIÃO, 640',
   'CENTRO', 'SERTÃOZINHO', 'SP', '14.160-030');

-- Employees: three producers and one clerk.
INSERT INTO cadfunc (codfunc, nome, endereco, bairro, cidade, cep, cpf, identidade, ctps, pis,
  dtnascimento, dtadmissao, sexo, funcao, dtcadastro, comissaoespecial, tel1, tel2,
  ativo, recebecomissao, perccomiss, percomiss_rcf, percomiss_app, percomiss_24hs)
VALUES
  (1, 'RENATA APARECIDA FONSECA', 'RUA TIBIRIÇÁ, 1120', 'CENTRO', 'RIBEIRÃO PRETO', '14.010-090',
   '663.795.630-91', '31.552.840-6', '0045871/0012', '128.44915.77-2',
   '1984-05-22', '2012-02-01', 'F', 'PRODUTORA', '2012-02-01', 0, '(16)3625-1180', '(16)9912-3340',
   'S', 'S', 30, 10, 10, 5),
  (2, 'CLÁUDIO HENRIQUE BASTOS', 'RUA AMADOR BUENO, 377', 'VILA TIBÉRIO', 'RIBEIRÃO PRETO', '14.050-200',
   '945.463.382-10', '28.907.113-1', '0061244/0018', '130.27718.44-9',
   '1979-11-03', '2014-08-11', 'M', 'PRODUTOR', '2014-08-11', 0, '(16)3636-2291', NULL,
   'S', 'S', 25, 10, 10, 5),
  (3, 'TATIANE MORAES RIBEIRO', 'RUA SETE DE SETEMBRO, 890', 'CAMPOS ELÍSEOS', 'RIBEIRÃO PRETO', '14.085-100',
   '606.058.651-16', '40.118.362-9', '0078310/0025', '135.60233.18-0',
   '1991-07-14', '2019-03-18', 'F', 'PRODUTORA', '2019-03-18', 0, '(16)3627-4415', '(16)9934-0871',
   'S', 'S', 20, 5, 5, 5),
  (4, 'JULIANA SANTOS ARAÚJO', 'RUA LAFAIETE, 1544', 'CENTRO', 'RIBEIRÃO PRETO', '14.015-080',
   '675.019.920-88', '43.771.205-4', '0083917/0031', '140.11582.36-5',
   '1996-01-29', '2021-06-01', 'F', 'SECRETÁRIA', '2021-06-01', 0, '(16)3621-4400', NULL,
   'S', 'N', NULL, NULL, NULL, NULL);

-- Clients: six persons, two companies.
INSERT INTO cadcliente (codcli, cliente, endereco, bairro, cidade, uf, cep, cpf, tel1, tel2,
  dtcadastro, dtnascimento, cnpj, ie, sexo, estadocivil, rg, orgexp, dtemissaorg, complemento,
  tipofj, codfunc)
VALUES
  (1, 'ANTÔNIO CARLOS DE OLIVEIRA', 'RUA JOÃO PENTEADO, 212', 'JARDIM AMÉRICA', 'RIBEIRÃO PRETO', 'SP',
   '14.020-110', '453.805.803-35', '(16)3623-7781', '(16)9916-2210',
   '2023-02-14', '1968-09-30', NULL, NULL, 'M', 'CASADO', '17.334.908-2', 'SSP/SP', '1998-04-17', NULL,
   'PESSOA FISICA', 1),
  (2, 'MARIA DE FÁTIMA GONÇALVES', 'AVENIDA INDEPENDÊNCIA, 3050', 'ALTO DA BOA VISTA', 'RIBEIRÃO PRETO', 'SP',
   '14.025-230', '355.860.821-60', '(16)3941-0592', NULL,
   '2023-05-08', '1975-03-12', NULL, NULL, 'F', 'SOLTEIRO', '22.581.447-0', 'SSP/SP', '2005-11-09', 'APTO 81',
   'PESSOA FISICA', 1),
  (3, 'PAULO ROBERTO SIQUEIRA', 'RUA CERQUEIRA CÉSAR, 1410', 'CENTRO', 'RIBEIRÃO PRETO', 'SP',
   '14.010-130', '440.974.992-70', '(16)3610-8843', '(16)9981-5077',
   '2023-08-21', '1959-12-05', NULL, NULL, 'M', 'CASADO', '8.944.210-7', 'SSP/SP', '1987-06-23', NULL,
   'PESSOA FISICA', 2),
  (4, 'LUCIANA MENDES CARVALHO', 'RUA ALVARES CABRAL, 765', 'CENTRO', 'SERTÃOZINHO', 'SP',
   '14.160-310', '135.577.601-54', '(16)3945-2218', NULL,
   '2024-01-10', '1988-06-18', NULL, NULL, 'F', 'CASADO', '35.108.662-4', 'SSP/SP', '2008-02-28', 'CASA 2',
   'PESSOA FISICA', 2),
  (5, 'RAFAEL AUGUSTO PRADO', 'RUA GENERAL OSÓRIO, 55', 'CENTRO', 'FRANCA', 'SP',
   '14.400-660', '432.796.224-41', '(16)3722-9054', '(16)9962-1138',
   '2024-03-27', '1993-10-02', NULL, NULL, 'M', 'SOLTEIRO', '41.229.530-8', 'SSP/SP', '2011-08-15', NULL,
   'PESSOA FISICA', 3),
  (6, 'BEATRIZ HELENA CUNHA', 'AVENIDA CAPITÃO SALOMÃO, 1888', 'CAMPOS ELÍSEOS', 'RIBEIRÃO PRETO', 'SP',
   '14.085-430', '908.075.165-03', '(16)3628-6120', NULL,
   '2024-06-03', '1982-02-25', NULL, NULL, 'F', 'CASADO', '29.870.114-6', 'SSP/SP', '2002-09-30', 'BLOCO B APTO 12',
   'PESSOA FISICA', 3),
  (7, 'TRANSPORTADORA RIO PARDO LTDA', 'RODOVIA ANHANGUERA KM 312, S/N', 'DISTRITO INDUSTRIAL', 'RIBEIRÃO PRETO', 'SP',
   '14.079-000', NULL, '(16)3976-4400', '(16)3976-4401',
   '2023-11-06', NULL, '43.074.224/0001-50', '582.440.118.205', NULL, NULL, NULL, NULL, NULL, 'GALPÃO 3',
   'PESSOA JURIDICA', 1),
  (8, 'PADARIA E CONFEITARIA TRIGO DOURADO LTDA', 'RUA DUQUE DE CAXIAS, 1002', 'CENTRO', 'RIBEIRÃO PRETO', 'SP',
   '14.015-020', NULL, '(16)3634-1275', NULL,
   '2024-04-15', NULL, '60.291.052/0001-96', '582.913.607.114', NULL, NULL, NULL, NULL, NULL, NULL,
   'PESSOA JURIDICA', 2);
